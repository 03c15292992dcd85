#include "UserSettings.h"

#include "ProgramIni.h"
#include "SecretStore.h"

#include <string>

namespace {

std::string Section(const char* id)
{
    char section[512];
    return Util_GetUserSection(id, section, sizeof(section)) ? section : std::string();
}

int Fail(char* buffer, size_t size)
{
    if (buffer && size)
        buffer[0] = '\0';
    return 0;
}

}  // namespace

int Util_ReadUserInt(const char* id, const char* key, int defaultValue)
{
    const std::string section = Section(id);
    return section.empty() ? defaultValue : Util_ReadIniInt(section.c_str(), key, defaultValue);
}

int Util_WriteUserInt(const char* id, const char* key, int value)
{
    const std::string section = Section(id);
    return section.empty() ? 0 : Util_WriteIniInt(section.c_str(), key, value);
}

size_t Util_ReadUserString(const char* id, const char* key, char* buffer, size_t size)
{
    const std::string section = Section(id);
    if (section.empty())
        return static_cast<size_t>(Fail(buffer, size));
    return Util_ReadIniString(section.c_str(), key, "", buffer, size);
}

int Util_WriteUserString(const char* id, const char* key, const char* text)
{
    const std::string section = Section(id);
    return section.empty() ? 0 : Util_WriteIniString(section.c_str(), key, text ? text : "");
}

int Util_GetSavePassword(const char* id)
{
    return Util_ReadUserInt(id, "SavePasswd", 0);
}

int Util_SetSavePassword(const char* id, int save)
{
    const int written = Util_WriteUserInt(id, "SavePasswd", save);
    if (written && !save)
        return Util_WriteLoginPassword(id, nullptr);
    return written;
}

int Util_ReadLoginPassword(const char* id, char* buffer, size_t size)
{
    const std::string section = Section(id);
    if (section.empty() || !Util_GetSavePassword(id))
        return Fail(buffer, size);
    return Util_ReadSecret(section.c_str(), "Password", buffer, size);
}

int Util_WriteLoginPassword(const char* id, const char* password)
{
    const std::string section = Section(id);
    if (section.empty())
        return 0;
    const bool keep = password && *password && Util_GetSavePassword(id);
    return Util_WriteSecret(section.c_str(), "Password", keep ? password : nullptr);
}

int Util_ReadMailPassword(const char* id, char* buffer, size_t size)
{
    const std::string section = Section(id);
    return section.empty() ? Fail(buffer, size) : Util_ReadSecret(section.c_str(), "EMailPassword", buffer, size);
}

int Util_WriteMailPassword(const char* id, const char* password)
{
    const std::string section = Section(id);
    return section.empty() ? 0 : Util_WriteSecret(section.c_str(), "EMailPassword", password);
}
