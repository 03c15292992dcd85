#include "ChatLine.h"

#include "ChatLink.h"
#include "MsgRecord.h"
#include "MsgSend.h"
#include "Session.h"
#include "rdflib.h"

#include <cstring>
#include <ctime>

namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

}  // namespace

std::string Msg_BuildChatElement(const CChatLine& line, const std::string& recordId, const std::string& timeText)
{
    std::string out = "<child ";
    Msg_AppendAttribute(&out, "href", Msg_EscapeValue(recordId.c_str()));
    Msg_AppendAttribute(&out, "Fromid", Msg_EscapeValue(line.FromId));
    Msg_AppendAttribute(&out, "Toid", Msg_EscapeValue(line.ToId));
    Msg_AppendAttribute(&out, "From", Msg_EscapeValue(Msg_PartBeforeAt(line.FromLogin).c_str()));
    Msg_AppendAttribute(&out, "To", Msg_EscapeValue(Msg_PartBeforeAt(line.ToLogin).c_str()));
    if (line.ToNickName)
        Msg_AppendAttribute(&out, "ToNickName", Msg_EscapeValue(line.ToNickName));
    Msg_AppendAttribute(&out, "NickName", Msg_EscapeValue(line.NickName));
    Msg_AppendAttribute(&out, "Time", Msg_EscapeValue(timeText.c_str()));
    Msg_AppendAttribute(&out, "MsgType", "MESSAGE");
    Msg_AppendAttribute(&out, "MStatus", "0");
    Msg_AppendAttribute(&out, "Content", line.Text ? Msg_Base64(line.Text, strlen(line.Text)) : std::string());
    Msg_AppendAttribute(&out, "FEffects", Number(line.Style));
    Msg_AppendAttribute(&out, "FFace", Msg_EscapeValue(line.Face));
    Msg_AppendAttribute(&out, "FSize", Number(line.Size));
    Msg_AppendAttribute(&out, "FColor", Number(line.Color));
    out += "/>";
    return out;
}

RDF_Resource Msg_RecordFromChatMemo(const _CHAT_MESSAGE* memo)
{
    if (!memo || !memo->UserId || !*memo->UserId)
        return nullptr;
    CChatLine line;
    line.FromId = memo->UserId;
    line.ToId = g_Session.GetFullId();
    line.FromLogin = memo->UserId;
    line.ToLogin = g_Session.GetAuthId();
    line.NickName = memo->Nick;
    line.Text = memo->Text;
    line.Face = memo->FontFace;
    line.Size = memo->Size;
    line.Style = memo->Style;
    line.Color = memo->Color;
    const time_t now = time(nullptr);
    const std::string document =
        Msg_WrapResultList(Msg_BuildChatElement(line, Msg_MakeRecordId(memo->UserId, now), Msg_FormatTime(now)));
    // A document is kept by its address: each memo needs one of its own, or
    // a second memo of the user would read as the first.
    const std::string base = std::string("QP://") + memo->UserId + "/Message/" + std::to_string(Msg_NextSerial());
    RDF_Resource reply = RDF_MakeResource(base.c_str(), document.c_str(), static_cast<ptrdiff_t>(document.size()));
    return reply ? RDF_GetFirstResult(reply) : nullptr;
}

int Msg_SendChatLine(const _CHAT_MESSAGE* memo, RDF_Resource* echo)
{
    if (echo)
        *echo = nullptr;
    if (!memo || !memo->UserId || !*memo->UserId)
        return CHAT_ENOMEMOROOM;
    const int result = ChatLink_SendMessage(memo);
    // A line the library refused goes the ordinary way: listing it here
    // too would show it sent twice.
    if (result < 0)
        return result;
    // Written like every sent record, from this user to the peer, so that
    // the peer's conversation finds it again.
    CChatLine line;
    line.FromId = g_Session.GetFullId();
    line.ToId = memo->UserId;
    line.FromLogin = g_Session.GetLoginId();
    line.ToLogin = memo->UserId;
    line.ToNickName = memo->Nick ? memo->Nick : "";
    line.NickName = memo->OwnNick;
    line.Text = memo->Text;
    line.Face = memo->FontFace;
    line.Size = memo->Size;
    line.Style = memo->Style;
    line.Color = memo->Color;
    const time_t now = time(nullptr);
    const std::string element =
        Msg_BuildChatElement(line, Msg_MakeRecordId(line.FromId, now), Msg_FormatTime(now));
    Msg_EchoSent(element.c_str(), echo);
    return result;
}
