// The rows of the message manager's two lists, received (1029) and sent
// (1030): one row per record, the record kept as the row's item data, and
// the order the lists sort in.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

// Inserts the record's row at the index; 1 when listed, 0 for a record
// without a kind, without a party or of a kind the list does not show.
int Msg_AddReceivedRow(HWND manager, RDF_Resource record, int index);
// A sent record whose delivery finally failed says so in its text column.
int Msg_AddSentRow(HWND manager, RDF_Resource record, int index);

// 1 for "MStatus" "1" (read), 2 for "2", 0 otherwise.
int Msg_GetReadState(RDF_Resource record);

// The record of a row, null outside the list; the first selected row, -1
// for none; the row that holds the record, -1 for none.
RDF_Resource Msg_GetListItemData(HWND list, int index);
int Msg_GetFirstSelectedItem(HWND list);
int Msg_FindRecordRow(HWND list, RDF_Resource record);
// Marks the record read ("MStatus" "1") and its received row, when the
// manager lists it.
void Msg_MarkRecordRead(HWND manager, RDF_Resource record);

// The first line of the decoded "Content"; "" for none.
std::string Msg_DecodeFirstLine(const char* content);

// The list's image of a record's kind; -1 for a kind it does not show.
int Msg_RowImage(RDF_Resource record, bool sent);

// The order of two records by a column property ("Content", "Time",
// "From", "To", "NickName" or any other), case-blind; a missing record
// sorts last whatever the direction.
int MsgList_CompareRecords(RDF_Resource a, RDF_Resource b, const char* property, bool ascending);
