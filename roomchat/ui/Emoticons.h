// The emoticon table of the process, loaded once from the image folder.
#pragma once

#include "EmoticonCatalog.h"

// Reads "chatimg.cid" of the image folder the first time only.
void Emoticon_LoadTable(void);
// Null when the catalogue was refused, missing or not loaded yet.
const CEmoticonTable* Emoticon_Table(void);
// Forgets the table, so that the next load reads again (tests, detach).
void Emoticon_ResetTable(void);
