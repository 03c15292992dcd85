#include "UrlMacros.h"

#include "ServiceLink.h"
#include "SessionLink.h"
#include "UrlHost.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

UrlMacroValues SessionValues(const char* password, const char* targetId)
{
    return UrlMacroValues{Session_GetLoginId(), Session_GetFullId(), Session_GetNickName(), password, targetId};
}

bool IsWebScheme(const char* url)
{
    char scheme[8];
    return Url_GetScheme(url, scheme, sizeof(scheme)) && (strcmp(scheme, "http") == 0 || strcmp(scheme, "https") == 0);
}

}  // namespace

int Cmd_ExpandMacrosWith(char* output, size_t size, const char* text, const UrlMacroValues& values)
{
    if (!output || !size)
        return 0;
    output[0] = '\0';
    if (!text)
        return 0;
    const struct {
        const char* Name;
        const char* Value;
    } macros[] = {
        {"$(ID)", values.Id},
        {"$(FULLID)", values.FullId},
        {"$(NICKNAME)", values.NickName},
        {"$(PASSWORD)", values.Password},
        {"$(TARGETID)", values.TargetId},
    };
    std::string result;
    while (*text && result.size() < size) {
        bool matched = false;
        if (*text == '$') {
            for (const auto& macro : macros) {
                const size_t length = strlen(macro.Name);
                if (strncmp(text, macro.Name, length) == 0) {
                    result += macro.Value ? macro.Value : "";
                    text += length;
                    matched = true;
                    break;
                }
            }
        }
        if (!matched)
            result += *text++;
    }
    const size_t length = result.size() < size ? result.size() : size - 1;
    memcpy(output, result.data(), length);
    output[length] = '\0';
    return 1;
}

int Cmd_ExpandUrlMacros(char* output, size_t size, const char* url, const char* targetId)
{
    if (!Cmd_ExpandMacrosWith(output, size, url, SessionValues(nullptr, targetId)))
        return 0;
    const char* password = Session_GetPassword();
    if (!*password || !strstr(url, "$(PASSWORD)"))
        return 1;
    std::vector<char> withPassword(size);
    Cmd_ExpandMacrosWith(withPassword.data(), size, url, SessionValues(password, targetId));
    char host[256];
    char hostWith[256];
    // The password must not be what decides where the link goes.
    if (IsWebScheme(output) && IsWebScheme(withPassword.data()) && Url_GetHost(output, host, sizeof(host)) &&
        Url_GetHost(withPassword.data(), hostWith, sizeof(hostWith)) && strcmp(host, hostWith) == 0 &&
        SvcUrl_IsServiceHost(host))
        memcpy(output, withPassword.data(), size);
    return 1;
}

int Cmd_ExpandTextMacros(char* output, size_t size, const char* text, const char* targetId)
{
    return Cmd_ExpandMacrosWith(output, size, text, SessionValues(nullptr, targetId));
}
