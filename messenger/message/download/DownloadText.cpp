#include "DownloadText.h"

#include "Base64.h"

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

bool IsDeviceName(const std::string& name)
{
    const std::string stem = name.substr(0, name.find('.'));
    static const char* const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : devices)
        if (strcasecmp(stem.c_str(), device) == 0)
            return true;
    return stem.size() == 4 && (strncasecmp(stem.c_str(), "COM", 3) == 0 || strncasecmp(stem.c_str(), "LPT", 3) == 0) &&
           stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

bool FileXfer_SplitUrl(const std::string& url, CUrlPlace* place)
{
    const size_t colon = url.find("://");
    if (colon == std::string::npos)
        return false;
    place->Scheme = url.substr(0, colon);
    const size_t start = colon + 3;
    const size_t slash = url.find('/', start);
    place->Authority = url.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    place->Path = slash == std::string::npos ? "/" : url.substr(slash);
    const size_t portAt = place->Authority.rfind(':');
    place->Host = place->Authority.substr(0, portAt);
    place->Port = 80;
    if (portAt != std::string::npos) {
        const std::string port = place->Authority.substr(portAt + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
        place->Port = atoi(port.c_str());
    }
    return !place->Host.empty();
}

bool FileXfer_IsOfferUrlAllowed(const std::string& url, const std::string& senderPeerUrl)
{
    CUrlPlace offer, sender;
    if (!FileXfer_SplitUrl(url, &offer) || strcasecmp(offer.Scheme.c_str(), "http") != 0)
        return false;
    if (offer.Authority.find('@') != std::string::npos || offer.Path.compare(0, 6, "/File/") != 0)
        return false;
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ')
            return false;
    // The sender's address may be written as pmtp:// as status lists do.
    if (!FileXfer_SplitUrl(senderPeerUrl, &sender))
        return false;
    return strcasecmp(offer.Host.c_str(), sender.Host.c_str()) == 0 && offer.Port == sender.Port;
}

std::string FileXfer_CleanName(const std::string& name)
{
    std::string last = name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
    for (char& ch : last) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F || strchr(":*?\"<>|", ch))
            ch = '_';
    }
    while (!last.empty() && (last.back() == '.' || last.back() == ' '))
        last.pop_back();
    if (IsDeviceName(last))
        last = "_" + last;
    return last;
}

std::string FileXfer_DefaultName(const std::string& url, bool offer)
{
    CUrlPlace place;
    if (!FileXfer_SplitUrl(url, &place))
        return std::string();
    std::string path = place.Path.substr(0, place.Path.find_first_of("?#"));
    if (!offer)
        return FileXfer_CleanName(path);
    if (path.compare(0, 6, "/File/") != 0)
        return std::string();
    const std::string code = path.substr(6);
    std::string decoded(code.size() / 4 * 3 + 4, '\0');
    const int bytes = code.empty() ? 0 : Base64_Decode(code.c_str(), &decoded[0]);
    if (bytes <= 0)
        return std::string();
    decoded.resize(static_cast<size_t>(bytes));
    // A NUL ends what a peer may name.
    decoded = decoded.substr(0, decoded.find('\0'));
    return FileXfer_CleanName(decoded);
}

std::string FileXfer_ProgressText(uint64_t done, uint64_t total, uint64_t elapsedMs, const char* speedWord)
{
    if (elapsedMs == 0)
        return std::string();
    const uint64_t kb = done / 1024;
    const uint64_t speed = kb * 1000 / (elapsedMs + 1000);
    char text[256];
    if (total)
        snprintf(text, sizeof text, "%lluKB of %lluKB(%s: %lluKB)", static_cast<unsigned long long>(kb),
                 static_cast<unsigned long long>(total / 1024), speedWord, static_cast<unsigned long long>(speed));
    else
        snprintf(text, sizeof text, "%lluKB (%s: %lluKB)", static_cast<unsigned long long>(kb), speedWord,
                 static_cast<unsigned long long>(speed));
    return text;
}

std::string FileXfer_RemainingText(uint64_t done, uint64_t total, uint64_t elapsedMs)
{
    uint64_t seconds = 0;
    if (total > done && done > 0 && elapsedMs)
        seconds = (total - done) / 1000 * elapsedMs / done;
    char text[64];
    snprintf(text, sizeof text, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
             static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    return text;
}
