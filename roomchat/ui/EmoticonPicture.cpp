#include "EmoticonPicture.h"

#include <cstdio>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace {

std::map<HBITMAP, std::string> g_groups;

// The picture drawn into an enhanced metafile: a format every rich edit
// reads from RTF (\emfblip) and makes a static picture of.
// The picture as the device-independent bitmap of an RTF \dibitmap: its
// header, then its rows. Wine's RTF reader takes the rows four bytes (one
// pixel) after where they start, so each row here begins with a copy of
// its first pixel and the rows end with four more bytes: Wine shows the
// picture whole with the copy at its right, other readers with it at its
// left.
std::vector<BYTE> Dib(HBITMAP picture, const BITMAP& info)
{
    const size_t width = static_cast<size_t>(info.bmWidth), height = static_cast<size_t>(info.bmHeight);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = info.bmWidth;
    header.biHeight = info.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::vector<DWORD> pixels(width * height);
    HDC screen = GetDC(nullptr);
    const int read = GetDIBits(screen, picture, 0, static_cast<UINT>(height), pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (read != info.bmHeight)
        return {};
    header.biWidth = info.bmWidth + 1;
    header.biSizeImage = 0;
    std::vector<DWORD> rows;
    rows.reserve((width + 1) * height + 1);
    for (size_t y = 0; y < height; ++y) {
        rows.push_back(pixels[y * width]);
        rows.insert(rows.end(), pixels.begin() + static_cast<ptrdiff_t>(y * width),
                    pixels.begin() + static_cast<ptrdiff_t>((y + 1) * width));
    }
    rows.push_back(pixels[(height - 1) * width]);
    std::vector<BYTE> bytes(sizeof header + rows.size() * sizeof(DWORD));
    memcpy(bytes.data(), &header, sizeof header);
    memcpy(bytes.data() + sizeof header, rows.data(), rows.size() * sizeof(DWORD));
    return bytes;
}

std::string Group(HBITMAP picture)
{
    BITMAP info{};
    if (!GetObjectA(picture, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return {};
    const std::vector<BYTE> bytes = Dib(picture, info);
    if (bytes.empty())
        return {};
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Its natural size on screen, in twips.
    char head[128];
    const int width = info.bmWidth + 1;
    snprintf(head, sizeof head, "{\\pict\\dibitmap0\\picw%d\\pich%ld\\picwgoal%d\\pichgoal%d ", width,
             info.bmHeight, MulDiv(width, 1440, dpiX), MulDiv(info.bmHeight, 1440, dpiY));
    std::string group = head;
    group.reserve(group.size() + bytes.size() * 2 + 1);
    static const char kDigits[] = "0123456789abcdef";
    for (const BYTE byte : bytes) {
        group += kDigits[byte >> 4];
        group += kDigits[byte & 15];
    }
    group += '}';
    return group;
}

}  // namespace

const std::string* EmoticonPicture_Rtf(HBITMAP picture)
{
    if (!picture)
        return nullptr;
    auto found = g_groups.find(picture);
    if (found != g_groups.end())
        return &found->second;
    std::string group = Group(picture);
    // One that cannot be made is tried again next time.
    if (group.empty())
        return nullptr;
    return &(g_groups[picture] = std::move(group));
}

void EmoticonPicture_ReleaseAll(void)
{
    g_groups.clear();
}
