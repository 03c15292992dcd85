#include "AniImage.h"
#include "GifDecoder.h"

#include <cstring>

namespace {

bool Gif_ReadWholeFile(const char* path, size_t maxSize, std::vector<uint8_t>* data)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 &&
              static_cast<unsigned long long>(size.QuadPart) <= maxSize;
    if (ok) {
        data->resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(file, data->data(), static_cast<DWORD>(data->size()), &read, nullptr) &&
             read == data->size();
    }
    CloseHandle(file);
    return ok;
}

bool Gif_HasGifName(const char* path)
{
    size_t length = path != nullptr ? strlen(path) : 0;
    return length >= 5 && _stricmp(path + length - 3, "gif") == 0;
}

} // namespace

int CGifImage::Decode(const uint8_t* data, size_t size)
{
    CGifFile file;
    if (Gif_Decode(data, size, Gif_DefaultLimits(), &file) != GIF_OK || file.Frames.empty())
        return 0;
    m_Width = file.Width;
    m_Height = file.Height;
    m_GifBackColor = file.HasGlobalTable
                         ? RGB(file.BackgroundRgb >> 16, (file.BackgroundRgb >> 8) & 0xFF, file.BackgroundRgb & 0xFF)
                         : CLR_INVALID;
    for (const CGifFrame& f : file.Frames) {
        Gif_FrameStruct record = {f.Left, f.Top, f.Width, f.Height, f.Delay, f.Transparent, f.Disposal, 0};
        AppendFrame(record);
    }
    std::vector<uint32_t> pixels;
    Gif_ComposeFrames(file, &pixels);
    file = CGifFile(); // the indices are no longer needed while the strip is made
    return ComposeStrip(pixels);
}

int CGifImage::LoadFromFile(HWND window, const char* path, COLORREF backColor, HPALETTE palette)
{
    Release();
    Remember(window, backColor, palette);
    std::vector<uint8_t> data;
    if (path == nullptr || !Gif_ReadWholeFile(path, Gif_DefaultLimits().MaxFileSize, &data) ||
        !Decode(data.data(), data.size())) {
        Release();
        return 0;
    }
    return 1;
}

int CGifImage::LoadFromResource(HWND window, HINSTANCE module, int resourceId, COLORREF backColor,
                                HPALETTE palette)
{
    Release();
    Remember(window, backColor, palette);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resourceId), "GIF");
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr ||
        !Decode(static_cast<const uint8_t*>(bytes), SizeofResource(module, found))) {
        Release();
        return 0;
    }
    return 1;
}

CAniImage* Gif_CreateFromFile(HWND window, const char* path, COLORREF backColor, HPALETTE palette)
{
    if (!Gif_HasGifName(path))
        return nullptr;
    CGifImage* image = new CGifImage;
    if (!image->LoadFromFile(window, path, backColor, palette)) {
        delete image;
        return nullptr;
    }
    return image;
}

CAniImage* Gif_CreateFromResource(HWND window, HINSTANCE module, int resourceId, COLORREF backColor,
                                  HPALETTE palette)
{
    CGifImage* image = new CGifImage;
    if (!image->LoadFromResource(window, module, resourceId, backColor, palette)) {
        delete image;
        return nullptr;
    }
    return image;
}
