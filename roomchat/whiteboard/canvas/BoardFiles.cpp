#include "BoardFiles.h"

#include "BackgroundFile.h"
#include "BoardDraw.h"
#include "SkinRes.h"

#include <winhttp.h>

#include <cstdio>
#include <vector>

namespace {

const int MaxSide = 4096;

BITMAPINFOHEADER Header24(int width, int height)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // bottom-up rows, as bitmap files keep them
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
    return header;
}

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    return wide;
}

}  // namespace

HBITMAP WBF_Render(const WbPage& page, HBITMAP background, int width, int height, int scrollX, int scrollY)
{
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader = Header24(width, height);
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (!picture || !dc) {
        if (picture)
            DeleteObject(picture);
        if (dc)
            DeleteDC(dc);
        return nullptr;
    }
    HGDIOBJ old = SelectObject(dc, picture);
    const RECT area = {0, 0, width, height};
    WBD_DrawPage(dc, area, page, background, scrollX, scrollY);
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
    return picture;
}

bool WBF_WriteBmp(const char* path, HBITMAP bitmap)
{
    BITMAP shape{};
    if (!bitmap || !GetObjectA(bitmap, sizeof shape, &shape) || shape.bmWidth <= 0 || shape.bmHeight <= 0)
        return false;
    BITMAPINFO info{};
    info.bmiHeader = Header24(shape.bmWidth, shape.bmHeight);
    std::vector<unsigned char> rows(info.bmiHeader.biSizeImage);
    HDC dc = GetDC(nullptr);
    const int got = GetDIBits(dc, bitmap, 0, static_cast<UINT>(shape.bmHeight), rows.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (got != shape.bmHeight)
        return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
    FILE* out = fopen(path, "wb");
    if (!out)
        return false;
    bool written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                   fwrite(rows.data(), 1, rows.size(), out) == rows.size();
    written = fclose(out) == 0 && written;
    if (!written)
        DeleteFileA(path);
    return written;
}

bool WBF_WriteJpeg(const char* path, HBITMAP bitmap)
{
    return bitmap && JpegFileBitmapHandleToJpegFile(path, bitmap) != 0;
}

bool WBF_BackgroundPath(const std::string& url, std::string* path)
{
    std::string name;
    char temp[MAX_PATH] = "";
    const DWORD length = GetTempPathA(sizeof temp, temp);
    if (!WBB_FileName(url, &name) || length == 0 || length >= sizeof temp)
        return false;
    std::string folder = std::string(temp) + "QuillBoard";
    CreateDirectoryA(folder.c_str(), nullptr);
    // Each program keeps its own copies: two members on one machine may
    // fetch the same picture at once.
    *path = folder + "\\" + std::to_string(GetCurrentProcessId()) + "-" + name;
    return path->size() < MAX_PATH;
}

HBITMAP WBF_LoadJpeg(HDC dc, const char* path, int* width, int* height)
{
    if (!JpegFileGetJPGDimensions(path, width, height) || *width <= 0 || *height <= 0 || *width > MaxSide ||
        *height > MaxSide)
        return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(dc, *width, *height);
    if (!bitmap)
        return nullptr;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const int drawn = jpegFileStretchBlt(path, memory, 0, 0, *width, *height, 0, 0, *width, *height, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    if (!drawn) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

bool WBF_Download(const std::string& url, const std::string& path, unsigned maxBytes)
{
    std::string name;
    if (!WBB_FileName(url, &name))
        return false;
    std::wstring wide = Wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    wchar_t host[256] = L"", target[2048] = L"";
    parts.lpszHostName = host;
    parts.dwHostNameLength = 256;
    parts.lpszUrlPath = target;
    parts.dwUrlPathLength = 2048;
    wchar_t extra[2048] = L"";
    parts.lpszExtraInfo = extra;
    parts.dwExtraInfoLength = 2048;
    if (!WinHttpCrackUrl(wide.c_str(), 0, 0, &parts))
        return false;
    std::wstring object = std::wstring(target) + extra;
    const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    HINTERNET session = WinHttpOpen(L"Quill", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0);
    HINTERNET connection = session ? WinHttpConnect(session, host, parts.nPort, 0) : nullptr;
    HINTERNET request = connection ? WinHttpOpenRequest(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr,
                                                        secure ? WINHTTP_FLAG_SECURE : 0)
                                   : nullptr;
    bool ok = request && WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) &&
              WinHttpReceiveResponse(request, nullptr);
    DWORD status = 0, size = sizeof status;
    ok = ok && WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &status,
                                   &size, nullptr) &&
         status == 200;
    std::vector<char> body;
    while (ok) {
        DWORD available = 0, read = 0;
        if (!WinHttpQueryDataAvailable(request, &available)) {
            ok = false;
            break;
        }
        if (available == 0)
            break;
        if (body.size() + available > maxBytes) {
            ok = false;
            break;
        }
        const size_t at = body.size();
        body.resize(at + available);
        if (!WinHttpReadData(request, body.data() + at, available, &read)) {
            ok = false;
            break;
        }
        body.resize(at + read);
    }
    if (request)
        WinHttpCloseHandle(request);
    if (connection)
        WinHttpCloseHandle(connection);
    if (session)
        WinHttpCloseHandle(session);
    if (!ok || body.empty())
        return false;
    FILE* out = fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = fwrite(body.data(), 1, body.size(), out) == body.size();
    written = fclose(out) == 0 && written;
    if (!written)
        DeleteFileA(path.c_str());
    return written;
}
