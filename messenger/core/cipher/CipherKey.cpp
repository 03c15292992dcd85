#include "CipherKey.h"

#include <cstring>
#include <string>

namespace {

// Every client and the servers that write "&eu1;" values must agree on
// these; resource.inf may override them.
const char kDefaultKeyBase[] = "QuillValueCipherBase2k1";
const char kDefaultKeyPhrase[] = "cRgTfXmbHpVeqLaZn30518274";

const size_t kMinKeyLength = 6;

std::string g_KeyBase = kDefaultKeyBase;
std::string g_KeyPhrase = kDefaultKeyPhrase;
std::string g_ServerEditText;

}  // namespace

int Crypt_SetKeySettings(const char* baseText, const char* passPhrase)
{
    const char* base = baseText ? baseText : kDefaultKeyBase;
    const char* phrase = passPhrase ? passPhrase : kDefaultKeyPhrase;
    const size_t baseLength = strlen(base);
    if (baseLength < kMinKeyLength || baseLength > kBlowfishMaxKeyLength || phrase[0] == '\0')
        return 0;
    g_KeyBase = base;
    g_KeyPhrase = phrase;
    return 1;
}

void Crypt_SetKeyEditText(const char* editText)
{
    g_ServerEditText = editText ? editText : "";
}

size_t Crypt_BuildKeyText(const char* baseText, const char* editText, char* output, size_t outputSize)
{
    std::string work = baseText;
    for (const char* at = editText; *at;) {
        const char c = *at;
        if ((c >= 'a' && c <= 'w') || (c >= 'A' && c <= 'W')) {
            // A pair cut short by the end of the edit text does nothing.
            if (at[1] == '\0')
                break;
            const size_t position = static_cast<size_t>(c - 'a');
            if (c >= 'a' && position < work.size())
                work[position] = at[1];
            at += 2;
        } else if (c >= '0' && c <= '9') {
            const size_t position = static_cast<size_t>(c - '0');
            if (position < work.size())
                work.erase(position, 1);
            ++at;
        } else {
            ++at;
        }
    }
    if (work.size() < kMinKeyLength || work.size() > kBlowfishMaxKeyLength)
        work = baseText;
    if (work.empty() || work.size() > kBlowfishMaxKeyLength || work.size() >= outputSize)
        return 0;
    memcpy(output, work.c_str(), work.size() + 1);
    return work.size();
}

int Crypt_SetDefaultKey(const char* editText, BlowfishContext* context)
{
    if (!editText)
        editText = g_ServerEditText.empty() ? g_KeyPhrase.c_str() : g_ServerEditText.c_str();
    char key[kBlowfishMaxKeyLength + 1];
    const size_t length = Crypt_BuildKeyText(g_KeyBase.c_str(), editText, key, sizeof(key));
    return length > 0 && Crypt_BlowfishSetKey(key, length, context);
}
