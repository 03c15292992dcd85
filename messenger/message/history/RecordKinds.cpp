#include "RecordKinds.h"

#include "MsgRecord.h"
#include "MsgTypes.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* FirstSet(RDF_Resource record, const char* first, const char* second)
{
    const char* value = RDF_GetProperty(record, first);
    if (!value || !*value)
        value = RDF_GetProperty(record, second);
    return value ? value : "";
}

bool SplitHiddenTime(const char* text, long* seconds, long* ticks)
{
    if (!text || !*text || !strchr(text, ':'))
        return false;
    *seconds = strtol(text, nullptr, 10);
    *ticks = strtol(strchr(text, ':') + 1, nullptr, 10);
    return true;
}

int Sign(long value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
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

int Msg_CompareTime(RDF_Resource a, RDF_Resource b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    long secondsA, ticksA, secondsB, ticksB;
    if (SplitHiddenTime(RDF_GetProperty(a, "HiddenTime"), &secondsA, &ticksA) &&
        SplitHiddenTime(RDF_GetProperty(b, "HiddenTime"), &secondsB, &ticksB))
        return secondsA != secondsB ? Sign(secondsA - secondsB) : Sign(ticksA - ticksB);
    const char* timeA = RDF_GetProperty(a, "Time");
    const char* timeB = RDF_GetProperty(b, "Time");
    if (!timeA || !*timeA || !timeB || !*timeB)
        return 0;
    return strcmp(timeA, timeB);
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
