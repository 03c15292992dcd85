// Where the avatar pictures come from: strip files of the program's Image
// folder, with the language module's pictures when the default strip is
// missing.
#pragma once

#include <windows.h>
#include <commctrl.h>

// "<program folder>\Image\Avl_Def.avt", or with a set name
// "<program folder>\Image\Avl_<set>.avt".
void Avatar_StripPath(const char* setName, char* path, size_t size);
// A new masked image list of 18x18 pictures: the default strip (or bitmap
// 3546), the set's strip, then the bitmap of the id when it is above 0.
// *count receives the number of avatars.
HIMAGELIST Avatar_BuildImageList(const char* setName, int extraBitmap, int* count);
