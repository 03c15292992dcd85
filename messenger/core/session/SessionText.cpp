#include "SessionText.h"

#include "UrlCoding.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kIdKey[] = "TM_ID=";
const char kErrorItem[] = "X-Login-Error:";
const char kCookieItem[] = "Set-Cookie:";
const char kSessionKeyName[] = "TM_SESSION";

bool StartsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

}  // namespace

int Login_GetSessionField(const char* text, const char* key, char* value, size_t size)
{
    if (!value || !size)
        return 0;
    value[0] = '\0';
    const char* found = text && key && *key ? strstr(text, key) : nullptr;
    if (!found)
        return 0;
    const char* start = found + strlen(key);
    const std::string raw(start, strcspn(start, ";\r\n"));
    Util_UrlDecode(value, size, raw.c_str());
    return 1;
}

int Login_HasSessionId(const char* text)
{
    return text && strstr(text, kIdKey) ? 1 : 0;
}

int Login_GetSessionResult(const char* text)
{
    if (Login_HasSessionId(text))
        return 1;
    const char* error = text ? strstr(text, kErrorItem) : nullptr;
    // Without either line nothing says who logged in: that is no login.
    if (!error)
        return IDS_LOGIN_FAILED;
    const char* code = error + strlen(kErrorItem);
    if (*code == ' ')
        ++code;
    if (StartsWith(code, "200"))
        return 1;
    if (StartsWith(code, "500"))
        return IDS_LOGIN_SERVER_BUSY;
    return IDS_LOGIN_FAILED;
}

char* Login_CollectSessionCookies(const char* text)
{
    if (!text)
        return nullptr;
    std::string kept;
    for (const char* line = strstr(text, kCookieItem); line; line = strstr(line, kCookieItem)) {
        line += strlen(kCookieItem);
        while (*line == ' ' || *line == '\t')
            ++line;
        const size_t length = strcspn(line, ";\r\n");
        if (!StartsWith(line, kSessionKeyName) && line[length] == ';')
            kept.append(line, length + 1);
    }
    char* copy = static_cast<char*>(malloc(kept.size() + 1));
    if (copy)
        memcpy(copy, kept.c_str(), kept.size() + 1);
    return copy;
}
