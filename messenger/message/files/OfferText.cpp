#include "OfferText.h"

#include "Base64.h"

#include <cstdio>

std::string FileXfer_SizeText(uint64_t size)
{
    char text[64];
    if (size < 1024)
        snprintf(text, sizeof text, "%dB", static_cast<int>(size));
    else if (size < 1048576)
        snprintf(text, sizeof text, "%.1fKB", static_cast<double>(size) / 1024);
    else
        snprintf(text, sizeof text, "%.1fMB", static_cast<double>(size) / 1048576);
    return text;
}

std::string FileXfer_OfferUrl(const std::string& ownUrl, const std::string& path)
{
    return ownUrl + "/File/" + Base64_ToString(path);
}

std::string FileXfer_OfferAttrs(uint64_t mainSize, const std::vector<COfferedFile>& files, const std::string& ownUrl,
                                const std::string& fontAttrs)
{
    std::string text = "FileSize=\"" + FileXfer_SizeText(mainSize) + "\" ";
    if (!files.empty()) {
        text += "MFCnt=\"" + std::to_string(files.size()) + "\" ";
        for (size_t n = 0; n < files.size(); ++n) {
            const std::string index = std::to_string(n);
            // The URL is base64 and the host text of our own server: nothing
            // in it needs escaping, but the path never reaches the text raw.
            text += "MFName" + index + "=\"" + FileXfer_OfferUrl(ownUrl, files[n].Path) + "\" ";
            text += "MFSize" + index + "=\"" + FileXfer_SizeText(files[n].Size) + "\" ";
        }
    }
    return text + fontAttrs;
}
