// Command 40497: a file that another module (a room's whiteboard) needs,
// fetched into the path it names.
#pragma once

#include "MainMessages.h"

// 1 when the download started; a record without a live owner, or with a
// text that is empty or fills its field without an end, starts nothing.
int Main_StartModuleDownload(const MAINDOWNLOADRECORD* record);
