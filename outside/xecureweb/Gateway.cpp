#include "Gateway.h"

namespace {

bool IsPort(const std::wstring& text)
{
    if (text.empty() || text.size() > 5)
        return false;
    unsigned long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + static_cast<unsigned long>(c - L'0');
    }
    return value >= 1 && value <= 65535;
}

bool IsHost(const std::wstring& text)
{
    if (text.empty())
        return false;
    for (wchar_t c : text)
        if (c <= L' ' || c == L':' || c == L'/' || c == L'\\')
            return false;
    return true;
}

}  // namespace

bool Xecure_IsGatewayText(const std::wstring& gateway)
{
    const size_t second = gateway.rfind(L':');
    if (second == std::wstring::npos || second == 0)
        return false;
    const size_t first = gateway.rfind(L':', second - 1);
    if (first == std::wstring::npos)
        return false;
    return IsHost(gateway.substr(0, first)) &&
           IsPort(gateway.substr(first + 1, second - first - 1)) &&
           IsPort(gateway.substr(second + 1));
}
