// The board's picture files: a page saved as JPEG or 24-bit bitmap, and
// page backgrounds loaded from downloaded images.
#pragma once

#include "BoardDocument.h"

#include <windows.h>

#include <string>

// A 24-bit picture of the page: white, the background and the objects
// both at minus the scroll offsets. Null when it cannot be made.
HBITMAP WBF_Render(const WbPage& page, HBITMAP background, int width, int height, int scrollX, int scrollY);
// A Windows bitmap file of 24 bits per pixel, without a colour table.
bool WBF_WriteBmp(const char* path, HBITMAP bitmap);
bool WBF_WriteJpeg(const char* path, HBITMAP bitmap);

// Where a background image of the URL is kept: a safe name in the board's
// folder under the temporary folder. False for a URL that is refused.
bool WBF_BackgroundPath(const std::string& url, std::string* path);
// A downloaded JPEG file as a bitmap compatible with the device context
// (at most 4096 pixels each way); null when it cannot be read.
HBITMAP WBF_LoadJpeg(HDC dc, const char* path, int* width, int* height);
// Fetches an http or https URL into the file, refusing bodies over the
// cap; blocks, so owners run it off their window's thread.
bool WBF_Download(const std::string& url, const std::string& path, unsigned maxBytes);
