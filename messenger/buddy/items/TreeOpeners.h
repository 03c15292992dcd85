// What items and other windows start for a user: message, chat, file and
// profile dialogs, the commands every tree item understands, and the user
// command menus under a dialog's control.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

// The send dialogs belong to the message windows, which install their
// opener here (type 1 message, 2 one-to-one chat request, 4 file); until
// then the openers below open nothing and return 0.
typedef INT_PTR (*TREESENDDIALOGPROC)(HWND owner, const char* ids, const char* names, int type, const char* preset);
void Tree_SetSendDialogOpener(TREESENDDIALOGPROC opener);

// The chat start dialog belongs to the chat glue, which installs its
// opener here; until then the chat-invite opener opens nothing and
// returns 0. The opener returns the dialog's result (1 after a room was
// made). A room address and category come from a link that asks for a room
// in a chat channel; trees give none.
typedef int (*TREECHATSTARTPROC)(HWND owner, const char* ids, const char* names, const char* roomUrl,
                                 const char* category);
void Tree_SetChatStartOpener(TREECHATSTARTPROC opener);

// The compatibility readings belong to the fortune feature, which installs
// them here; until then the readings open nothing, match buddies show no
// score and the match search ranks, shows and tells no one.
class CTreeItem;
class CChannelPane;
struct TREEFORTUNELINK {
    int (*CompatWithBuddyItem)(CTreeItem* item);
    int (*CompatWithContact)(const char* id, RDF_Resource resource);
    int (*CompatWithGroup)(CTreeItem* group);
    // 1 with the grade text of the pair, 0 with the text untouched.
    int (*ScoreText)(char* text, size_t size, RDF_Resource buddy);
    // The best candidates of a match folder added under its tree item, or
    // sent the fortune notice.
    int (*AddBestMatches)(CChannelPane* pane, HTREEITEM folder, RDF_Resource results);
    int (*QueryBestMatches)(RDF_Resource results);
};
void Tree_SetFortuneLink(const TREEFORTUNELINK* link);
int Tree_CompatWithBuddyItem(CTreeItem* item);
int Tree_CompatWithContact(const char* id, RDF_Resource resource);
int Tree_CompatWithGroup(CTreeItem* group);
int Tree_CompatScoreText(char* text, size_t size, RDF_Resource buddy);
int Tree_AddBestMatches(CChannelPane* pane, HTREEITEM folder, RDF_Resource results);
int Tree_QueryBestMatches(RDF_Resource results);

// Ids and names are space-separated lists; a null owner means the main
// window. The message dialog returns 1 once shown; the others return the
// dialog's result.
int Tree_OpenMessageDialog(const char* ids, const char* names, HWND owner, RDF_Resource source);
int Tree_OpenChatRequestDialog(const char* ids, const char* names, HWND owner);
int Tree_OpenFileSendDialog(const char* ids, const char* names, HWND owner);
// The file send dialog with a file given from outside listed first (a path
// in double quotes is taken without them).
int Tree_OpenFileSendForFile(const char* path, HWND owner);
int Tree_OpenChatInviteDialog(const char* ids, const char* names, const char* roomUrl = nullptr,
                              const char* category = nullptr);
int Tree_OpenProfile(const char* id, HWND owner);

// The commands of every tree item: 1 when handled.
int Tree_DefaultCommand(HWND tree, int command, RDF_Resource data);

// A user command from a window that shows a user: 1, or 0 without id.
int Tree_RunUserCommand(HWND window, int command, const char* userId, RDF_Resource user, int context);
void Tree_ShowUserMenu(HWND window, int control, const char* userId, int subMenuBase, unsigned flags);
void Tree_ShowUserTalkMenu(HWND window, int control, const char* userId, int subMenuBase, unsigned flags,
                           int check);
// The display-name dialog: 1 after OK.
int Tree_EditDisplayName(const char* id, const char* name, HWND owner, RDF_Resource user);

// 1 when the id is in the user's buddy list (any group).
int Util_IsInBuddyList(const char* userId);
// 1 when a user of exactly that id is below the folder (recursively).
int Util_FindBuddyInFolder(RDF_Resource folder, const char* userId);
