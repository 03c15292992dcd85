// The notice box: a message from the service with up to two buttons, the
// never-again choice for pages marked shown once, and an optional linked
// picture. Modeless; at most one is open. UI thread only.
#pragma once

#include "rdflib.h"

#include <windows.h>

// The command a click on the notice's linked picture sends to the box.
const UINT kNoticePictureId = 10;

// Shows the box for the node (its "MB..." properties), closing one that is
// open; a null parent is the main window. The box becomes the active
// window. 0 for a null node or a box that could not be made, else 1.
int Cmd_ShowNoticeBox(HWND parent, RDF_Resource node);
// The program's download window for a notice's "MB_DOWNLOADCLOSE" address
// (it lives with the message modules); until installed such a notice
// opens nothing.
void Cmd_SetNoticeDownload(int (*download)(const char* url));
// The open box, null when none.
HWND Cmd_GetNoticeBox(void);
INT_PTR CALLBACK Cmd_NoticeBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
