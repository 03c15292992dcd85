#include "SecretStore.h"

#include "Base64.h"
#include "ProgramIni.h"
#include "ValueCipher.h"

#include <windows.h>
#include <wincrypt.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Ties the protected bytes to this use, so no other program's blob passes.
const char kEntropy[] = "Quill saved secret";

DATA_BLOB Blob(const void* data, size_t length)
{
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(length);
    blob.pbData = static_cast<BYTE*>(const_cast<void*>(data));
    return blob;
}

// The decoder reports a bad character in the log; a value that may be a
// password in clear must not get that far.
bool IsBase64Text(const std::string& text)
{
    if (text.empty() || text.size() % 4)
        return false;
    for (char c : text)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=')
            return false;
    return true;
}

// Base64 bytes, or false for text that is no base64.
bool DecodeBase64(const std::string& text, std::string* bytes)
{
    if (!IsBase64Text(text))
        return false;
    std::vector<char> output(text.size() / 4 * 3 + 1);
    const int length = Base64_Decode(text.c_str(), output.data());
    if (length < 0)
        return false;
    bytes->assign(output.data(), static_cast<size_t>(length));
    return true;
}

bool Unprotect(const std::string& value, std::string* secret)
{
    std::string bytes;
    if (!DecodeBase64(value, &bytes) || bytes.empty())
        return false;
    DATA_BLOB input = Blob(bytes.data(), bytes.size());
    DATA_BLOB entropy = Blob(kEntropy, sizeof(kEntropy) - 1);
    DATA_BLOB output = {};
    if (!CryptUnprotectData(&input, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return false;
    secret->assign(reinterpret_cast<const char*>(output.pbData), output.cbData);
    SecureZeroMemory(output.pbData, output.cbData);
    LocalFree(output.pbData);
    return true;
}

bool Protect(const char* secret, std::string* value)
{
    DATA_BLOB input = Blob(secret, strlen(secret));
    DATA_BLOB entropy = Blob(kEntropy, sizeof(kEntropy) - 1);
    DATA_BLOB output = {};
    if (!CryptProtectData(&input, L"", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return false;
    std::vector<char> text(Base64_EncodedSize(output.cbData));
    Base64_Encode(output.pbData, output.cbData, text.data());
    LocalFree(output.pbData);
    value->assign(text.data());
    return true;
}

// The older forms: the value cipher under the built-in key, then base64.
bool ReadLegacy(const std::string& value, std::string* secret)
{
    if (!IsBase64Text(value))
        return false;
    std::vector<char> text(value.size() + 1);
    if (Crypt_DecryptValue(text.data(), value.c_str(), nullptr)) {
        secret->assign(text.data());
        return true;
    }
    return DecodeBase64(value, secret) && !secret->empty() && secret->find('\0') == std::string::npos;
}

void Wipe(std::string* text)
{
    if (!text->empty())
        SecureZeroMemory(&(*text)[0], text->size());
    text->clear();
}

}  // namespace

int Util_ReadSecret(const char* section, const char* key, char* secret, size_t size)
{
    if (!secret || !size)
        return 0;
    secret[0] = '\0';
    char value[4096];
    if (!Util_ReadIniString(section, key, "", value, sizeof(value)))
        return 0;
    std::string text;
    bool ok = Unprotect(value, &text);
    if (!ok && ReadLegacy(value, &text)) {
        ok = true;
        Util_WriteSecret(section, key, text.c_str());
    }
    ok = ok && text.size() < size;
    if (ok)
        memcpy(secret, text.c_str(), text.size() + 1);
    Wipe(&text);
    return ok ? 1 : 0;
}

int Util_WriteSecret(const char* section, const char* key, const char* secret)
{
    if (!secret || !*secret)
        return Util_WriteIniString(section, key, nullptr);
    std::string value;
    if (!Protect(secret, &value))
        return 0;
    return Util_WriteIniString(section, key, value.c_str());
}
