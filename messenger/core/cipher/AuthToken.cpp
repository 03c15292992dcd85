#include "AuthToken.h"

#include "LogSink.h"
#include "ValueCipher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

namespace {

const char kTokenFormat[] = "Time=%lld;Toid=%s;Fromid=%s;ToQPN=%s;FromQPN=%s";
const char kMissingToFiller[] = "00000000";
const long long kTokenWindowSeconds = 200;

long long LocalClock(void)
{
    return static_cast<long long>(time(nullptr));
}

CRYPTCLOCKPROC g_Clock = LocalClock;

// The value of the field "name=" of a token: at its start or after a ';',
// up to the next ';'. Fields are matched whole, so an id that happens to hold
// "Toid=" cannot stand in for the field.
bool FindField(const char* token, const char* name, const char** value, size_t* length)
{
    const size_t nameLength = strlen(name);
    for (const char* field = token;;) {
        const char* end = strchr(field, ';');
        const size_t fieldLength = end ? static_cast<size_t>(end - field) : strlen(field);
        if (fieldLength > nameLength && strncmp(field, name, nameLength) == 0 && field[nameLength] == '=') {
            *value = field + nameLength + 1;
            *length = fieldLength - nameLength - 1;
            return true;
        }
        if (!end)
            return false;
        field = end + 1;
    }
}

bool FieldEquals(const char* token, const char* name, const char* expected)
{
    const char* value;
    size_t length;
    if (!FindField(token, name, &value, &length))
        return false;
    return strlen(expected) == length && strncmp(value, expected, length) == 0;
}

bool TimeInWindow(const char* token)
{
    const char* value;
    size_t length;
    if (!FindField(token, "Time", &value, &length) || length == 0 || length > 20)
        return false;
    char text[21];
    memcpy(text, value, length);
    text[length] = '\0';
    char* end;
    errno = 0;
    const long long seconds = strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || end == text)
        return false;
    const long long now = Crypt_GetServerTime();
    if (seconds > now + kTokenWindowSeconds || seconds < now - kTokenWindowSeconds)
        return false;
    return true;
}

}  // namespace

void Crypt_SetServerClock(CRYPTCLOCKPROC proc)
{
    g_Clock = proc ? proc : LocalClock;
}

long long Crypt_GetServerTime(void)
{
    return g_Clock();
}

char* Crypt_MakeAuthKey(char* output, size_t outputSize, const char* toId, const char* fromId, const char* toQpn,
                        const char* fromQpn)
{
    if (!output || outputSize == 0)
        return nullptr;
    output[0] = '\0';
    const long long now = Crypt_GetServerTime();
    toId = toId ? toId : kMissingToFiller;
    toQpn = toQpn ? toQpn : kMissingToFiller;
    fromId = fromId ? fromId : "";
    fromQpn = fromQpn ? fromQpn : "";
    const int length = snprintf(nullptr, 0, kTokenFormat, now, toId, fromId, toQpn, fromQpn);
    if (length < 0)
        return nullptr;
    const size_t size = static_cast<size_t>(length) + 1;
    if (Crypt_EncryptedSize(size - 1) > outputSize) {
        LogSink_Printf("AuthKey of %d characters does not fit its buffer.\n", length);
        return nullptr;
    }
    std::unique_ptr<char[]> plain(new (std::nothrow) char[size]);
    if (!plain)
        return nullptr;
    snprintf(plain.get(), size, kTokenFormat, now, toId, fromId, toQpn, fromQpn);
    return Crypt_EncryptValue(output, plain.get(), nullptr) ? output : nullptr;
}

int Crypt_CheckAuthKey(const char* token, int checkTime, const char* expectedTo, const char* expectedFrom, int idFlag)
{
    if (!token || !expectedTo || !expectedFrom)
        return 0;
    std::unique_ptr<char[]> plain(new (std::nothrow) char[strlen(token) + 1]);
    if (!plain || !Crypt_DecryptValue(plain.get(), token, nullptr))
        return 0;
    if (checkTime && !TimeInWindow(plain.get()))
        return 0;
    if (!FieldEquals(plain.get(), idFlag ? "Toid" : "ToQPN", expectedTo))
        return 0;
    if (!FieldEquals(plain.get(), idFlag ? "Fromid" : "FromQPN", expectedFrom))
        return 0;
    return 1;
}
