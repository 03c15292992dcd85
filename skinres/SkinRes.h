// Exports of SkinRes.dll. Importers link by ordinal (SkinRes.def), so the
// ordinals never change.
#ifndef SKINRES_H
#define SKINRES_H

#include <windows.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*SkinResLogProc)(const char* line);

HMODULE GetResourceHandle(void);
HICON GetAppIcon(void);
HICON GetAppIconSM(void);
int DrawTitleBarIcon(HDC dc);
const char* GetSkinDir(void);

int JpegFileGetJPGDimensions(const char* path, int* width, int* height);
int jpegFileStretchBlt(const char* path, HDC dc, int x, int y, int width, int height,
                       int srcX, int srcY, int srcWidth, int srcHeight, DWORD rop);
int JpegFileBitmapHandleToJpegFile(const char* path, HBITMAP bitmap);

int SetLogFilePtr(SkinResLogProc proc);
SkinResLogProc GetLogFilePtr(void);

void SYSMAN_InsertHandle(int list, HANDLE handle, size_t size, const char* file, int line);
size_t SYSMAN_RemoveHandle(int list, HANDLE handle, const char* file, int line);
void SYSMAN_PrintList(void);
BOOL SYSRSC_DeleteObject(HGDIOBJ object, const char* file, int line);

#ifdef __cplusplus
}
#endif

#endif
