// Numbers of the language-resource texts the peer server reads beyond those
// of LangResIds.h. Message kinds are compared with what peers send, so every
// client holds the same words.
#pragma once

#include "LangResIds.h"
#include "MessageIds.h"

// Formats of the notices on fetched files: by number (%d, %04d, path) and by
// id (id, path); the sender name of those notices.
#define IDS_FILE_SERVED_BYNUMBER  214
#define IDS_FILE_FAILED_BYNUMBER  215
#define IDS_NOTICE_SENDER         216
#define IDS_FILE_SERVED_BYID      532
#define IDS_FILE_FAILED_BYID      534
