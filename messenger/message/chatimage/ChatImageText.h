// The chat images in windows: the catalogue read at start-up from the
// skin's image folder, and texts shown in a rich edit with their tags
// turned into pictures. Pictures go in as OLE objects made straight from
// the bitmap: the user's clipboard is never touched.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <string>

// The program folder, a backslash and resource.inf [Default] ImageDir
// (default "Image").
std::string ChatImg_GetImageFolder();

// Reads "chatimg.cid" of the image folder; a missing or malformed file
// leaves the catalogue empty.
void Msg_LoadChatImageCatalog();

// Inserts the text at the rich edit's selection, the paragraph format and
// then the character format (either may be null) applied to each plain
// run, and each tag of a known image as that image.
void ChatImg_InsertTextWithImages(HWND richEdit, const char* text, const PARAFORMAT2* paragraph,
                                  const CHARFORMAT2A* character);

// Inserts the image file of the image folder at the selection as a static
// picture; the selection stays before it. False when the file cannot be
// loaded or the object not made.
bool ChatImg_InsertImage(HWND richEdit, const char* file);
