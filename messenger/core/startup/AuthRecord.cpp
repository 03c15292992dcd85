#include "AuthRecord.h"

#include <cstring>

namespace {

void Terminate(char* field, size_t size)
{
    field[size - 1] = '\0';
}

void CopyField(char* field, size_t size, const char* text, size_t length)
{
    if (length >= size)
        length = size - 1;
    memcpy(field, text, length);
    field[length] = '\0';
}

// The value of the cookie item named "TM_CU" (an item starts the text or
// follows a ';'), or null when there is none or nothing follows its '='.
const char* FindCuValue(const char* cookies, size_t* length)
{
    static const char kName[] = "TM_CU=";
    for (const char* at = strstr(cookies, kName); at; at = strstr(at + 1, kName)) {
        if (at != cookies && at[-1] != ';')
            continue;
        const char* value = at + sizeof(kName) - 1;
        if (!*value)
            return nullptr;
        const char* end = strchr(value, ';');
        *length = end ? static_cast<size_t>(end - value) : strlen(value);
        return value;
    }
    return nullptr;
}

// A cookie text that does not fit is cut after its last whole item: half
// an item would hand the helper a wrong value.
size_t WholeCookieLength(const char* cookies, size_t room)
{
    const size_t length = strlen(cookies);
    if (length < room)
        return length;
    for (size_t end = room - 1; end > 0; --end) {
        if (cookies[end - 1] == ';')
            return end;
    }
    return 0;
}

} // namespace

bool AuthRecord_Read(AuthRequestRecord* record, const void* data, size_t size)
{
    memset(record, 0, sizeof(*record));
    if (!data || size < kAuthMinimumRequestSize)
        return false;
    memcpy(record, data, size < sizeof(*record) ? size : sizeof(*record));
    Terminate(record->Id, sizeof(record->Id));
    Terminate(record->RealName, sizeof(record->RealName));
    Terminate(record->NickName, sizeof(record->NickName));
    Terminate(record->CuValue, sizeof(record->CuValue));
    Terminate(record->Cookies, sizeof(record->Cookies));
    return true;
}

void AuthRecord_Answer(AuthRequestRecord* record, const AuthAnswer* answer, bool accept)
{
    if (!accept) {
        record->Result = AUTH_RESULT_REFUSED;
        return;
    }
    record->Result = AUTH_RESULT_ACCEPTED;
    const char* id = answer->FullId ? answer->FullId : "";
    const char* nickName = answer->NickName ? answer->NickName : "";
    CopyField(record->Id, sizeof(record->Id), id, strlen(id));
    CopyField(record->NickName, sizeof(record->NickName), nickName, strlen(nickName));
    if (answer->RealName)
        CopyField(record->RealName, sizeof(record->RealName), answer->RealName, strlen(answer->RealName));
    const char* cookies = answer->Cookies;
    if (!cookies || !*cookies)
        return;
    CopyField(record->Cookies, sizeof(record->Cookies), cookies, WholeCookieLength(cookies, sizeof(record->Cookies)));
    size_t length = 0;
    const char* cuValue = FindCuValue(cookies, &length);
    if (cuValue)
        CopyField(record->CuValue, sizeof(record->CuValue), cuValue, length);
}
