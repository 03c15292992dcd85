// The picture a room display shows for an emoticon, as the RTF group that
// the display reads with the line's text: a line with pictures goes in as
// one stream, where each picture inserted as an object on its own cost the
// rich edit a layout of the whole display, and no picture ever passes
// through the clipboard.
#pragma once

#include <windows.h>

#include <string>

// The group of a picture, made the first time; null when it cannot be made.
// The text stays the cache's.
const std::string* EmoticonPicture_Rtf(HBITMAP picture);
// Forgets every group (the pictures are about to be deleted).
void EmoticonPicture_ReleaseAll(void);
