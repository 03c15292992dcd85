#include "Base64Url.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    return c == '_' ? 63 : -1;
}

}  // namespace

std::string Base64Url_Encode(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    unsigned int bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += kAlphabet[(bits >> count) & 63];
        }
    }
    if (count > 0)
        text += kAlphabet[(bits << (6 - count)) & 63];
    return text;
}

int Base64Url_Decode(const char* text, std::string* bytes)
{
    bytes->clear();
    unsigned int bits = 0;
    int count = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const int sextet = SextetOf(*p);
        if (sextet < 0)
            return 0;
        bits = (bits << 6) | static_cast<unsigned int>(sextet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes->push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    // Six bits left mean a length of 1 modulo 4; set leftover bits mean a
    // second spelling of the same bytes.
    return count < 6 && (bits & ((1u << count) - 1)) == 0 ? 1 : 0;
}
