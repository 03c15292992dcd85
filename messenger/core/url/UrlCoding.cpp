#include "UrlCoding.h"

#include <cstring>

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

bool IsAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsEscape(const char* text)
{
    return text[0] == '%' && HexValue(text[1]) >= 0 && HexValue(text[2]) >= 0;
}

// Appends `count` bytes when they fit with the terminator.
class COutput {
public:
    COutput(char* output, size_t size) : m_Output(output), m_Size(size), m_Length(0)
    {
        if (m_Size)
            m_Output[0] = '\0';
    }
    bool Put(const char* bytes, size_t count)
    {
        if (!m_Size || m_Length + count >= m_Size)
            return false;
        memcpy(m_Output + m_Length, bytes, count);
        m_Length += count;
        m_Output[m_Length] = '\0';
        return true;
    }
    bool PutEscaped(unsigned char c)
    {
        const char escape[3] = {'%', kHexDigits[c >> 4], kHexDigits[c & 15]};
        return Put(escape, 3);
    }
    size_t GetLength() const { return m_Length; }

private:
    char* m_Output;
    size_t m_Size;
    size_t m_Length;
};

// Shared by both encoders: `kept` lists the punctuation copied as it is.
char* Encode(char* output, size_t size, const char* text, const char* kept, bool keepEscapes)
{
    COutput out(output, size);
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        bool fits;
        if (keepEscapes && IsEscape(p)) {
            fits = out.Put(p, 3);
            p += 2;
        } else if (c == ' ') {
            fits = out.Put("+", 1);
        } else if (IsAlnum(c) || strchr(kept, c)) {
            fits = out.Put(p, 1);
        } else {
            fits = out.PutEscaped(c);
        }
        if (!fits)
            break;
    }
    return output;
}

}  // namespace

char* Util_EscapeUrl(char* output, size_t size, const char* url)
{
    // A '+' is kept: in a query it is a blank the form coding (or this
    // escaping) already wrote, and escaped again it would reach the server
    // as a plus. Escaping an escaped URL so changes nothing.
    return Encode(output, size, url, "@-_.*/:?&=+", true);
}

char* Util_UrlEncode(char* output, size_t size, const char* text)
{
    return Encode(output, size, text, "*-.@_", false);
}

std::string Util_UrlEncodeString(const char* text)
{
    const std::string input = text ? text : "";
    std::string output(input.size() * 3 + 1, '\0');
    Util_UrlEncode(&output[0], output.size(), input.c_str());
    output.resize(output.find('\0'));
    return output;
}

int Util_PercentEscape(char* output, size_t size, const char* text, size_t count, bool (*escape)(char))
{
    COutput out(output, size);
    for (size_t i = 0; text[i] && i < count; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!(escape(text[i]) ? out.PutEscaped(c) : out.Put(&text[i], 1))) {
            if (size)
                output[0] = '\0';
            return 0;
        }
    }
    return size ? 1 : 0;
}

size_t Util_UrlDecode(char* output, size_t size, const char* text)
{
    COutput out(output, size);
    for (const char* p = text ? text : ""; *p; ++p) {
        char c = *p;
        if (c == '+') {
            c = ' ';
        } else if (IsEscape(p)) {
            c = static_cast<char>(HexValue(p[1]) * 16 + HexValue(p[2]));
            p += 2;
        }
        if (!out.Put(&c, 1))
            break;
    }
    return out.GetLength();
}
