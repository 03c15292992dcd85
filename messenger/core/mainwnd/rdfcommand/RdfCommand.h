// The small instructions that server replies, banners and notices carry in
// an RDF node's "Command": a notice box, a window message to the main
// window, the home page, or a call to the service. Only what the reply
// rules let run is run (NetReq_IsRdfCommandSafe). UI thread only.
#pragma once

#include "rdflib.h"

#include <windows.h>

// The command of the main window that takes the reply of "AskToServer".
const UINT kRdfAskReplyCommand = 40168;

// Runs the node's command; nothing for a null node, a missing or unknown
// command, or one the rules refuse.
void Cmd_RunRdfCommand(RDF_Resource node);
// Posts or sends the node's ("iMsg", "wParam", "lParam") to the main
// window: `command` is "PostMessage" or "SendMessage"; "iMsg" missing or 0
// is WM_COMMAND, a number that does not read is 0. Returns the result of
// the post or send, 0 for any other command.
LRESULT Cmd_SendRdfMessage(RDF_Resource node, const char* command);
// The notice box of "MessageBox" commands lives with the program's windows
// (NoticeBox.h), which install it here; until then such a command shows
// nothing.
void Cmd_InstallNoticeBox(int (*show)(HWND parent, RDF_Resource node));
// Runs the command of each child, in order (the result list of the reply
// of command 40168).
void Cmd_RunChildCommands(RDF_Resource reply);
