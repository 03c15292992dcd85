#include "WebMailAddress.h"

#include "UrlCoding.h"

#include <cstring>

namespace {

const size_t kMaxAddress = 254;
const size_t kMaxLocalPart = 64;
const size_t kMaxLabel = 63;

bool IsAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The dot-atom characters of a mailbox's local part.
bool IsLocalChar(char c)
{
    return IsAlnum(c) || (c && strchr("!#$%&'*+/=?^_`{|}~.-", c));
}

bool IsLocalPart(const char* text, size_t length)
{
    if (!length || length > kMaxLocalPart || text[0] == '.' || text[length - 1] == '.')
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (!IsLocalChar(text[i]) || (text[i] == '.' && text[i + 1] == '.'))
            return false;
    }
    return true;
}

bool IsDomain(const char* text)
{
    size_t label = 0;
    size_t labels = 0;
    for (const char* p = text;; ++p) {
        if (*p == '.' || !*p) {
            if (!label || p[-1] == '-' || p[-label] == '-')
                return false;
            ++labels;
            label = 0;
            if (!*p)
                break;
        } else if (IsAlnum(*p) || *p == '-') {
            if (++label > kMaxLabel)
                return false;
        } else {
            return false;
        }
    }
    return labels >= 2;
}

bool IsUnreserved(char c)
{
    return IsAlnum(c) || (c && strchr("-._~@", c));
}

}  // namespace

int WebMail_EncodeAddress(const char* address, char* output, size_t size)
{
    if (!size)
        return 0;
    output[0] = 0;
    if (!address || strlen(address) > kMaxAddress)
        return 0;
    const char* at = strchr(address, '@');
    if (!at || strchr(at + 1, '@') || !IsLocalPart(address, static_cast<size_t>(at - address)) || !IsDomain(at + 1))
        return 0;
    return Util_PercentEscape(output, size, address, kMaxAddress, [](char c) { return !IsUnreserved(c); });
}

int WebMail_MailtoLink(const char* address, char* output, size_t size)
{
    const size_t prefix = sizeof("mailto:") - 1;
    if (size <= prefix || !WebMail_EncodeAddress(address, output + prefix, size - prefix)) {
        if (size)
            output[0] = 0;
        return 0;
    }
    memcpy(output, "mailto:", prefix);
    return 1;
}
