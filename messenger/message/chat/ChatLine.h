// Lines exchanged through a chat channel instead of the peer web servers:
// a memo that the chat library received becomes a received record, and a
// line sent through the library is listed as sent.
#pragma once

#include "ChatApi.h"
#include "rdf.h"

#include <string>

// One line as a record; the texts may be null.
struct CChatLine {
    const char* FromId = nullptr;
    const char* ToId = nullptr;
    // "From" and "To" are the parts of these before '@'.
    const char* FromLogin = nullptr;
    const char* ToLogin = nullptr;
    // Written only on sent lines (null: left out).
    const char* ToNickName = nullptr;
    const char* NickName = nullptr;
    const char* Text = nullptr;
    const char* Face = nullptr;
    int Size = 0;
    int Style = 0;
    int Color = 0;
};

// The `child` element of a chat line of type "MESSAGE", every value escaped.
std::string Msg_BuildChatElement(const CChatLine& line, const std::string& recordId, const std::string& timeText);

// A memo from the user it names, read under "QP://<user>/Message/<n>":
// the record, or null when it cannot be read.
RDF_Resource Msg_RecordFromChatMemo(const _CHAT_MESSAGE* memo);

// Sends the memo through the chat connection of its service; once the
// library took it, the line is listed as sent (*echo: its record). The
// library's result: negative when it could not be sent, nothing listed.
int Msg_SendChatLine(const _CHAT_MESSAGE* memo, RDF_Resource* echo);
