#include "MsgTypes.h"

#include "ResString.h"
#include "rdflib.h"

#include <cstring>
#include <string>

int Msg_IsTypeWord(const char* word, unsigned textId)
{
    if (!word || !*word)
        return 0;
    // The word may itself sit in the text slot that the lookup refills.
    const std::string copy(word);
    return copy == Util_GetResString(textId, 0) ? 1 : 0;
}

int Msg_IsType(RDF_Resource record, unsigned textId)
{
    return record ? Msg_IsTypeWord(RDF_GetProperty(record, "MsgType"), textId) : 0;
}

int Msg_IsConversationType(const char* word)
{
    return Msg_IsTypeWord(word, IDS_MSGTYPE_MESSAGE) || Msg_IsTypeWord(word, IDS_MSGTYPE_INVITATION)
        || Msg_IsTypeWord(word, IDS_MSGTYPE_CHATREQUEST) || Msg_IsTypeWord(word, IDS_MSGTYPE_FILEOFFER);
}

int Msg_IsListedType(const char* word)
{
    return Msg_IsConversationType(word) || Msg_IsTypeWord(word, IDS_MSGTYPE_SYSTEM)
        || Msg_IsTypeWord(word, IDS_MSGTYPE_MAILNOTICE) || Msg_IsTypeWord(word, IDS_MSGTYPE_MAILFROM)
        || Msg_IsTypeWord(word, IDS_MSGTYPE_CHATROOM1TO1);
}

const char* Msg_GetPeerId(RDF_Resource record)
{
    const char* id = record ? RDF_GetProperty(record, "Fromid") : nullptr;
    if (!id || !*id)
        id = record ? RDF_GetProperty(record, "From") : nullptr;
    return id ? id : "";
}
