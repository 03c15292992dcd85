#include "WindowShot.h"

#include "PngFile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

std::vector<unsigned char> Shot_CaptureRgb(HDC source, int left, int top, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<unsigned char> rgb;
    if (dib && bits) {
        HGDIOBJ old = SelectObject(memory, dib);
        BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
        GdiFlush();
        rgb.resize(static_cast<size_t>(width) * height * 3);
        const unsigned char* bgrx = static_cast<const unsigned char*>(bits);
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
            rgb[i * 3] = bgrx[i * 4 + 2];
            rgb[i * 3 + 1] = bgrx[i * 4 + 1];
            rgb[i * 3 + 2] = bgrx[i * 4];
        }
        SelectObject(memory, old);
        DeleteObject(dib);
    }
    DeleteDC(memory);
    return rgb;
}

namespace {

struct CModalShot {
    std::string Path;
    int ControlId = 0;
    void (*Prepare)(HWND) = nullptr;
    INT_PTR EndCode = 0;
    int Ticks = 0;
    bool Saved = false;
};
CModalShot g_Modal;

// A timer inside the dialog's loop: prepare, let it draw, picture, end.
void CALLBACK ModalTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = GetActiveWindow();
    if (!dialog || !GetDlgItem(dialog, g_Modal.ControlId))
        return;
    if (++g_Modal.Ticks == 1) {
        if (g_Modal.Prepare)
            g_Modal.Prepare(dialog);
        return;
    }
    if (g_Modal.Ticks < 10)
        return;
    KillTimer(nullptr, timer);
    g_Modal.Saved = Shot_SaveWindow(dialog, g_Modal.Path);
    EndDialog(dialog, g_Modal.EndCode);
}

bool IsOneColour(const std::vector<unsigned char>& rgb)
{
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3])
            return false;
    return true;
}

}  // namespace

void Shot_ShootModal(const std::string& path, int controlId, void (*prepare)(HWND dialog), INT_PTR endCode)
{
    g_Modal = CModalShot();
    g_Modal.Path = path;
    g_Modal.ControlId = controlId;
    g_Modal.Prepare = prepare;
    g_Modal.EndCode = endCode;
    SetTimer(nullptr, 0, 60, ModalTick);
}

bool Shot_ModalSaved(void)
{
    return g_Modal.Saved;
}

void Shot_Pump(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A quit asked by a window must not end the pictures still to come.
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

bool Shot_SaveWindow(HWND window, const std::string& path)
{
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    std::vector<unsigned char> rgb = Shot_CaptureRgb(screen, rect.left, rect.top, width, height);
    ReleaseDC(nullptr, screen);
    // Wine copies some windows (a chat room among them) off the screen as
    // plain black; the window's own surface still holds what it drew.
    if (IsOneColour(rgb)) {
        HDC own = GetWindowDC(window);
        rgb = Shot_CaptureRgb(own, 0, 0, width, height);
        ReleaseDC(window, own);
    }
    const bool written = !rgb.empty() && Png_WriteRgb(path.c_str(), rgb.data(), width, height) == 1;
    printf("%s %s (%dx%d)\n", written ? "saved" : "could not save", path.c_str(), width, height);
    return written;
}

namespace {

const char kDesktopsKey[] = "Software\\Wine\\Explorer\\Desktops";
std::string g_DesktopName;

void ForgetDesktop(void)
{
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopsKey, g_DesktopName.c_str());
}

}  // namespace

bool Shot_UseOwnDesktop(const char* name)
{
    // A name of this process alone: a desktop of the same name that the
    // shot program before used may still be closing, and windows put on it
    // then came out black.
    static const char kSize[] = "1024x768";
    g_DesktopName = std::string(name) + "-" + std::to_string(GetCurrentProcessId());
    RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopsKey, g_DesktopName.c_str(), REG_SZ, kSize, sizeof(kSize));
    atexit(ForgetDesktop);
    HDESK desktop = CreateDesktopA(g_DesktopName.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
        fprintf(stderr, "no desktop of its own (%lu)\n", GetLastError());
        return false;
    }
    return true;
}

std::string Shot_ProgramFolder(void)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    const std::string file(path, length < sizeof(path) ? length : 0);
    return file.substr(0, file.find_last_of("\\/") + 1);
}

std::vector<unsigned char> Shot_Enlarge(const std::vector<unsigned char>& rgb, int width, int height, int zoom)
{
    std::vector<unsigned char> out(rgb.size() * zoom * zoom);
    const size_t outWidth = static_cast<size_t>(width) * zoom;
    for (size_t y = 0; y < static_cast<size_t>(height) * zoom; ++y) {
        for (size_t x = 0; x < outWidth; ++x)
            memcpy(&out[(y * outWidth + x) * 3], &rgb[((y / zoom) * width + x / zoom) * 3], 3);
    }
    return out;
}

std::string Shot_OutputFolder(int argc, char** argv)
{
    if (argc > 1)
        return argv[1];
    std::string folder = Shot_ProgramFolder();
    if (!folder.empty())
        folder.pop_back();
    return folder;
}
