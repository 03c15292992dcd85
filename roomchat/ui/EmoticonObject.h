// The OLE picture a room display shows for an emoticon. Making one costs
// a compound storage and a copy of the picture, which made a line with two
// emoticons thirty times slower than plain text: each picture gets one
// object for the process, and every token shows that same object.
#pragma once

#include <windows.h>
#include <ole2.h>

struct EmoticonObject {
    IOleObject* Object;
    IStorage* Storage;
    SIZEL Size;  // in hundredths of a millimetre, as a rich edit wants it
};

// The object of a picture, made the first time; Object null when it cannot
// be made. The references stay the cache's: a display takes its own.
EmoticonObject EmoticonObject_Get(HBITMAP picture);
// Lets every object go (the pictures are about to be deleted).
void EmoticonObject_ReleaseAll(void);
