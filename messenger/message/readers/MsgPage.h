// What the message manager's preview, its text export and the readers show
// of one record: its text, the label of its kind, its header line and the
// name of an offered file.
#pragma once

#include <windows.h>

#include <string>

#include "rdf.h"

// The decoded "Content"; a mail notice's subject framed by its texts.
// "" for none.
std::string MsgPage_Text(RDF_Resource record);

// The record's text in the page's text control: a plain edit shows it
// alone; a rich edit takes it at its end in the sender's font, with the
// chat images its tags name.
void Msg_ShowRecordText(HWND control, const std::string& text, RDF_Resource record);

// The label text id of the record's kind, 0 for a kind without a header;
// *withParty says whether the header names the other party.
unsigned MsgPage_LabelId(RDF_Resource record, bool* withParty);

// "<< label >>   ", then (for kinds with a party) the name when given and
// "(id)  " when the id is given, then "Time". "" for a kind without one.
// A message's own title ("MsgTitle") replaces its label.
std::string MsgPage_Header(RDF_Resource record, const std::string& name, const std::string& id);

// The file an offer's URL names (its "/File/" path decoded), the bare name
// with nameOnly. "" when the URL names none.
std::string MsgPage_OfferedFile(const char* url, bool nameOnly);

// What an invitation's room URL names: "channel / title (public)", or the
// title alone when it names no channel or kind.
std::string MsgPage_RoomLine(const char* url);

// The nickname of a known contact, "" otherwise.
std::string Msg_GetContactNickName(const char* id);

// The action buttons of a page: each is known by the id the dialog gave
// it and sends, while shown, the command the page sets as its id.
void MsgPage_KeepButtons(HWND dialog, const int* ids, int count);
void MsgPage_ForgetButtons(HWND dialog, const int* ids, int count);
HWND MsgPage_Button(HWND dialog, int id);
// Hides and enables every button and gives it its own id back.
void MsgPage_ResetButtons(HWND dialog, const int* ids, int count);
void MsgPage_SetButton(HWND dialog, int id, unsigned labelId, int command, bool enabled);

// The page's text (control 1087) ends `gap` pixels above the control below.
void MsgPage_EndTextAbove(HWND dialog, int belowId, int gap);

// The pages' text is a rich edit 2.0: its library is loaded before a page
// is made.
void MsgPage_LoadRichEdit(void);
