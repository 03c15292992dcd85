#include "SkinTestFiles.h"

#include "TempProgramFolder.h"

#include <windows.h>

#include <string.h>

#include <vector>

void Test_WriteBmp(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER head = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    head.bfType = 0x4D42;
    head.bfOffBits = sizeof(head) + sizeof(info);
    head.bfSize = head.bfOffBits + static_cast<DWORD>(stride * height);
    std::string data(reinterpret_cast<const char*>(&head), sizeof(head));
    data.append(reinterpret_cast<const char*>(&info), sizeof(info));
    std::vector<char> row(static_cast<size_t>(stride));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            row[x * 3] = static_cast<char>((c >> 16) & 255);
            row[x * 3 + 1] = static_cast<char>((c >> 8) & 255);
            row[x * 3 + 2] = static_cast<char>(c & 255);
        }
        data.append(row.data(), row.size());
    }
    Test_WriteFile(path, data);
}
