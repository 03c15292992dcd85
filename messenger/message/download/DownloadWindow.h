// The modeless download window: one per download. It asks where to save,
// fetches the URL into "<target>.part" with progress, speed and time left,
// renames the file when it is complete, checks it for viruses and offers to
// open it only when the check passed.
#pragma once

#include <windows.h>

// A sender id makes the URL a file offer of that user: it is fetched only
// from the sender's known peer server and only from a "/File/" path, with
// a token for that server. 1 when the window opened (it may close at once
// after telling the user why), 0 without memory.
int FileXfer_OpenDownloadWindow(HINSTANCE resources, HWND owner, const char* url, const char* senderId);
// The same with the target chosen already (null asks with the save-as
// dialog); the window is returned, or null.
HWND FileXfer_OpenDownloadWindowTo(HWND owner, const char* url, const char* senderId, const char* target);
