// The message manager's preview of one record (text, header, attachments
// and the two action buttons), its current record and the questions the
// commands ask of it.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

// Shows the given row (-1: the first selected) of the current list; with
// markRead the shown received record is marked read first. Returns 1.
int MsgMgr_ShowPreview(HWND manager, int markRead, int row);
// Marks read the given row, or for -1 the current record (else the first
// selected row); nothing on the sent tab. 0 when there is no such record.
int Msg_MarkRowRead(HWND manager, int row);

bool MsgMgr_IsSentTab(HWND manager);
HWND MsgMgr_GetCurrentList(HWND manager);
RDF_Resource MsgMgr_GetCurrentContainer(HWND manager);
// The record the preview shows, else that of the first selected row.
RDF_Resource MsgMgr_GetCurrentRecord(HWND manager);
// Forgets the current record (its row is gone).
void MsgMgr_ForgetCurrentRecord(void);
// The other party of the current record (an eight-digit id qualified and
// stored back), its nickname and the record's "Attach"; "" for none.
std::string MsgMgr_GetPeerId(HWND manager);
std::string MsgMgr_GetPeerNickName(HWND manager);
std::string MsgMgr_GetCurrentAttach(HWND manager);

// At the window's start and end: the action buttons are kept by handle,
// since their ids change with what they do.
void MsgMgr_KeepActionButtons(HWND manager, bool keep);

// Empties the attachment list, freeing the URLs its rows hold; the URL of
// its selected row ("" for none).
void MsgMgr_ClearFileList(HWND manager);
std::string MsgMgr_GetSelectedFileUrl(HWND manager);
