// Numbered texts, message boxes and small shared routines of the library.
#pragma once

#include <windows.h>

#include "ChatLoadText.h"

// Copies a numbered text into the caller's buffer of that size.
void Chat_CopyText(int id, char* out, size_t size);
int Room_MessageBox(HWND owner, int textId, int captionId, UINT type);
// The face name of text 445, the default chat font.
const char* Chat_DefaultFace(void);
// Age from a birth text of year, month and day digits, counted the Korean
// way when text 2312 says "Korean".
int Chat_AgeFromDate(const char* date);
// Posts CHATNOTIFY 1515 with the code's text to the owner; 1 when mapped.
int Room_ServerCodeToText(HWND owner, UINT message, int code);
