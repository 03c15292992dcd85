#include "ProgramIni.h"

#include "FileUtil.h"
#include "ProgramFolders.h"
#include "SafeName.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

const char* SectionOrDefault(const char* section)
{
    return section && *section ? section : "Default";
}

struct ProfileEdit {
    const char* Section;
    const char* Key;
    const char* Text;
};

int EditProfile(const char* path, void* context)
{
    const ProfileEdit* edit = static_cast<const ProfileEdit*>(context);
    return WritePrivateProfileStringA(edit->Section, edit->Key, edit->Text, path) ? 1 : 0;
}

// The profile reader's own integer rule.
int ParseInt(const char* text)
{
    const bool negative = *text == '-';
    if (negative)
        ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < 0x80000000LL)
            value = value * 10 + (*text - '0');
    if (value > 0x7FFFFFFFLL)
        value = negative ? 0x80000000LL : 0x7FFFFFFFLL;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

int Util_ReadProfileInt(const char* path, const char* section, const char* key, int defaultValue)
{
    char text[64];
    if (!Util_ReadProfileString(path, section, key, "", text, sizeof(text)))
        return defaultValue;
    return ParseInt(text);
}

size_t Util_ReadProfileString(const char* path, const char* section, const char* key, const char* defaultValue,
                              char* buffer, size_t size)
{
    if (!buffer || !size)
        return 0;
    buffer[0] = '\0';
    // Without a file Windows would read win.ini instead.
    if (!path || !*path || !key) {
        snprintf(buffer, size, "%s", defaultValue ? defaultValue : "");
        return strlen(buffer);
    }
    const DWORD capped = size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<DWORD>(size);
    return GetPrivateProfileStringA(SectionOrDefault(section), key, defaultValue ? defaultValue : "", buffer, capped,
                                    path);
}

int Util_ReadIniInt(const char* section, const char* key, int defaultValue)
{
    return Util_ReadProfileInt(Util_GetProgramIniPath(), section, key, defaultValue);
}

int Util_ReadDefaultInt(const char* key, int defaultValue)
{
    return Util_ReadIniInt(nullptr, key, defaultValue);
}

int Util_WriteIniInt(const char* section, const char* key, int value)
{
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    return Util_WriteIniString(section, key, text);
}

size_t Util_ReadIniString(const char* section, const char* key, const char* defaultValue, char* buffer, size_t size)
{
    return Util_ReadProfileString(Util_GetProgramIniPath(), section, key, defaultValue, buffer, size);
}

size_t Util_ReadDefaultString(const char* key, const char* defaultValue, char* buffer, size_t size)
{
    return Util_ReadIniString(nullptr, key, defaultValue, buffer, size);
}

int Util_WriteIniString(const char* section, const char* key, const char* text)
{
    return Util_WriteProfileString(Util_GetProgramIniPath(), section, key, text);
}

int Util_WriteProfileString(const char* path, const char* section, const char* key, const char* text)
{
    if (!path || !*path || !key || !*key)
        return 0;
    ProfileEdit edit = {SectionOrDefault(section), key, text};
    return Util_ReplaceFile(path, EditProfile, &edit, 1);
}

int Util_WriteDefaultString(const char* key, const char* text)
{
    return Util_WriteIniString(nullptr, key, text);
}

int Util_GetLoginType(void)
{
    return Util_ReadDefaultInt("LoginType", 0);
}

int Util_SetLoginType(int type)
{
    return Util_WriteIniInt(nullptr, "LoginType", type);
}

int Util_GetUserSection(const char* id, char* section, size_t size)
{
    return Util_MakeSafeName(section, size, id, SAFENAME_SECTION);
}
