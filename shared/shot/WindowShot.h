// Screenshots of the project's windows for checking their look by eye.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The pixels of a rectangle of a device context, rows top to bottom in red,
// green, blue, as Png_WriteRgb takes them.
std::vector<unsigned char> Shot_CaptureRgb(HDC source, int left, int top, int width, int height);

// Keeps the thread's windows going for a while, so that they draw.
void Shot_Pump(DWORD milliseconds);
// Saves what the screen shows of the window as a PNG and says so.
bool Shot_SaveWindow(HWND window, const std::string& path);
// For a modal dialog about to run its own loop: once the active window has
// control `controlId`, `prepare` (may be null) runs on it, a moment later
// its picture is saved and it ends with `endCode`. Shot_ModalSaved tells
// whether the picture was saved.
void Shot_ShootModal(const std::string& path, int controlId, void (*prepare)(HWND dialog), INT_PTR endCode);
bool Shot_ModalSaved(void);
// Moves the thread to a Wine virtual desktop of its own, which draws the
// frames a bare display would leave to a window manager.
bool Shot_UseOwnDesktop(const char* name);
// The program's folder with a trailing separator: where pictures go by
// default.
std::string Shot_ProgramFolder(void);
// The folder named by the first argument, else the program's, without a
// trailing separator.
std::string Shot_OutputFolder(int argc, char** argv);
// Each pixel as a square of zoom x zoom, to see single pixels.
std::vector<unsigned char> Shot_Enlarge(const std::vector<unsigned char>& rgb, int width, int height, int zoom);
