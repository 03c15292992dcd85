#include "RecordKinds.h"

#include "MsgRecord.h"
#include "MsgTypes.h"
#include "rdflib.h"

#include <cstring>

namespace {

const char* FirstSet(RDF_Resource record, const char* first, const char* second)
{
    const char* value = RDF_GetProperty(record, first);
    if (!value || !*value)
        value = RDF_GetProperty(record, second);
    return value ? value : "";
}

}  // namespace

MsgKind Msg_GetKind(RDF_Resource record)
{
    if (Msg_IsType(record, IDS_MSGTYPE_MESSAGE))
        return MSGKIND_MESSAGE;
    if (Msg_IsType(record, IDS_MSGTYPE_INVITATION))
        return MSGKIND_INVITE;
    if (Msg_IsType(record, IDS_MSGTYPE_CHATREQUEST))
        return MSGKIND_CHAT_REQUEST;
    if (Msg_IsType(record, IDS_MSGTYPE_FILEOFFER))
        return MSGKIND_FILE;
    return MSGKIND_OTHER;
}

const char* Msg_GetPeerId(RDF_Resource record, bool sent)
{
    if (!record)
        return "";
    return sent ? FirstSet(record, "Toid", "To") : Msg_GetPeerId(record);
}

bool Msg_IsUserMessage(RDF_Resource record)
{
    const char* type = record ? RDF_GetProperty(record, "MsgType") : nullptr;
    return type && *type && !strstr(type, "SetInfo") && !strstr(type, "SYSTEMMESSAGE") &&
           !strstr(type, "EMAILMESSAGE");
}

RDF_Resource MsgHist_NextOfBuddy(RDF_Cursor cursor, const char* buddyId, bool sent)
{
    if (!cursor || !buddyId)
        return nullptr;
    while (RDF_Resource record = RDF_Next(cursor)) {
        if (Msg_GetKind(record) != MSGKIND_OTHER && strcmp(Msg_GetPeerId(record, sent), buddyId) == 0)
            return record;
    }
    return nullptr;
}

std::string Msg_DecodeContent(RDF_Resource record, bool dropLastLineFeed)
{
    const char* content = record ? RDF_GetProperty(record, "Content") : nullptr;
    std::string text;
    if (!content || !*content || !Msg_DecodeBase64(content, &text))
        return std::string();
    if (dropLastLineFeed && !text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
    }
    return text;
}
