// The emoticon table of the process, loaded once from the image folder,
// with the folder and the pictures shown so far kept beside it.
#pragma once

#include <windows.h>

#include "EmoticonCatalog.h"

// Reads "chatimg.cid" of the image folder the first time only.
void Emoticon_LoadTable(void);
// Null when the catalogue was refused, missing or not loaded yet.
const CEmoticonTable* Emoticon_Table(void);
// The picture of a catalogue file, read from the image folder once and then
// kept: the caller neither changes nor deletes it. Null when it cannot be
// read.
HBITMAP Emoticon_Bitmap(const char* file);
// Forgets the table and the pictures, so that the next load reads again
// (tests, detach).
void Emoticon_ResetTable(void);
