#include "ChatInvite.h"

#include "ChatStartIds.h"
#include "LangResIds.h"
#include "MessageIds.h"
#include "MsgCoreLink.h"
#include "ResString.h"
#include "SendLoop.h"
#include "ServiceConfig.h"
#include "TextReplace.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

bool PropertyIs(RDF_Resource entry, const char* name, const char* value)
{
    const char* text = RDF_GetProperty(entry, name);
    return text && strcasecmp(text, value) == 0;
}

// How the user knows the buddy: the contact's nickname, else the id.
std::string NickOf(const char* id)
{
    MsgPeerInfo contact;
    if (MsgCore_Get().FindContact && MsgCore_Get().FindContact(id, &contact) && !contact.NickName.empty())
        return contact.NickName;
    return id;
}

}  // namespace

std::string ChatLink_InviteAttachment(const char* roomId)
{
    if (!roomId)
        return std::string();
    char* escaped = RDF_EscapeXml(roomId);
    const std::string attachment = std::string("ChatRoomID=\"") + (escaped ? escaped : "") + "\"";
    RDF_Free(escaped);
    return attachment;
}

std::string ChatLink_ControlText(HWND dialog, int control)
{
    HWND window = GetDlgItem(dialog, control);
    const int length = window ? GetWindowTextLengthA(window) : 0;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    if (window)
        GetWindowTextA(window, &text[0], length + 1);
    text.resize(strlen(text.c_str()));
    return text;
}

std::string ChatLink_QualifiedIds(HWND dialog, int control)
{
    const std::string ids = ChatLink_ControlText(dialog, control);
    // Each id may grow by the domain and a blank.
    std::string qualified(ids.size() * 2 + 256, '\0');
    snprintf(&qualified[0], qualified.size(), "%s", ids.c_str());
    return Config_QualifyIdList(&qualified[0], qualified.size()) ? std::string(qualified.c_str()) : ids;
}

int ChatLink_InviteRefused(const char* inviteUrl, int ownIpType, int buddyPrivateIp)
{
    if (inviteUrl && strstr(inviteUrl, "roomid"))
        return 0;
    return buddyPrivateIp == -1 || (ownIpType != 0 && buddyPrivateIp == 0) ? 1 : 0;
}

CChatInviteLoop::CChatInviteLoop(HWND dialog, int ownIpType)
    : m_Dialog(dialog), m_OwnIpType(ownIpType), m_Refused(false), m_WaitingStatus(false), m_WaitingSend(false),
      m_DoneNotice(false)
{
}

bool CChatInviteLoop::SetRecipients(const char* ids)
{
    m_List.Reset();
    if (!m_List.AddFromText(ids ? ids : ""))
        return false;
    return m_List.Counted() == 0 || m_List.First(true) != nullptr;
}

ChatInviteStep CChatInviteLoop::Start(const char* inviteUrl, const char* roomId)
{
    m_InviteUrl = inviteUrl ? inviteUrl : "";
    m_RoomId = roomId ? roomId : "";
    m_DoneNotice = false;
    return Run(m_List.First(true));
}

ChatInviteStep CChatInviteLoop::Run(CRecipientNode* node)
{
    for (; node; node = m_List.Next(true)) {
        m_Refused = false;
        if (InviteBuddy(node->Id))
            return INVITE_WAITING;
        node->Sent = 0;
    }
    m_DoneNotice = !m_Refused;
    return INVITE_FINISHED;
}

ChatInviteStep CChatInviteLoop::Next()
{
    CRecipientNode* next = m_List.Next(true);
    return next ? Run(next) : INVITE_FINISHED;
}

bool CChatInviteLoop::OnCommand(WPARAM wParam, LPARAM lParam, ChatInviteStep* step)
{
    if (wParam == kMsgSendEnded)
        *step = OnSendEnded();
    else if (wParam == kMsgStatusReply)
        *step = OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
    else
        return false;
    return true;
}

void CChatInviteLoop::EndDialogDone()
{
    if (m_DoneNotice)
        MessageBoxA(m_Dialog, Util_GetResString(IDS_CHATSTART_INVITED, 1), Util_GetResString(IDS_BOX_CAPTION, 1),
                    MB_OK | MB_ICONINFORMATION);
    EndDialog(m_Dialog, 1);
}

ChatInviteStep CChatInviteLoop::OnSendEnded()
{
    // A late completion of a finished loop changes nothing.
    if (!m_WaitingSend)
        return INVITE_WAITING;
    m_WaitingSend = false;
    if (CRecipientNode* node = m_List.Current())
        node->Sent = 1;
    m_DoneNotice = false;
    return Next();
}

ChatInviteStep CChatInviteLoop::OnStatusReply(RDF_Resource reply)
{
    if (!m_WaitingStatus)
        return INVITE_WAITING;
    m_WaitingStatus = false;
    m_DoneNotice = false;
    CRecipientNode* node = m_List.Current();
    RDF_Resource entry = node && reply ? Msg_StatusReplyEntry(reply, node->Id) : nullptr;
    if (!entry)
        return Next();
    const std::string url = Msg_StatusReplyUrl(entry);
    if (url.empty()) {
        Tell(PropertyIs(entry, "Status", "Removed") ? IDS_CHATSTART_REMOVED : IDS_CHATSTART_UNREACHABLE, node->Id);
        return Next();
    }
    const char* privateIp = RDF_GetProperty(entry, "IsPrivateIP");
    if (SendInvitation(node->Id, url.c_str(), privateIp ? atoi(privateIp) : 0))
        return INVITE_WAITING;
    // A refused buddy is finished; the others still get theirs.
    return Next();
}

int CChatInviteLoop::InviteBuddy(const char* id)
{
    MsgPeerInfo info;
    const int resolved = MsgCore_Get().ResolveRecipient ? MsgCore_Get().ResolveRecipient(m_Dialog, id, &info) : 0;
    if (resolved == 1) {
        m_WaitingStatus = true;
        return 1;
    }
    if (resolved == 2 && info.Online)
        return SendInvitation(id, info.Url.c_str(), info.NetworkId);
    Tell(IDS_CHATSTART_OFFLINE, id);
    return 0;
}

int CChatInviteLoop::SendInvitation(const char* id, const char* url, int privateIp)
{
    if (ChatLink_InviteRefused(m_InviteUrl.c_str(), m_OwnIpType, privateIp)) {
        Tell(IDS_CHATSTART_ADDRESS_RULE, id);
        m_Refused = true;
        return 0;
    }
    if (!MsgCore_Get().SendMessage)
        return 0;
    const std::string text = ChatLink_ControlText(m_Dialog, IDC_CS_TEXT);
    const std::string attachment = ChatLink_InviteAttachment(m_RoomId.empty() ? nullptr : m_RoomId.c_str());
    const std::string type = Util_GetResString(IDS_MSGTYPE_INVITATION, 0);
    if (!MsgCore_Get().SendMessage(m_Dialog, id, 1, url, privateIp, type.c_str(), text.c_str(), m_InviteUrl.c_str(),
                                   1, attachment.c_str()))
        return 0;
    m_WaitingSend = true;
    return 1;
}

void CChatInviteLoop::Tell(UINT textId, const char* id)
{
    char text[kResStringSize];
    snprintf(text, sizeof text, "%s", Util_GetResString(textId, 1));
    // The nickname is filled in as plain text: it is never a format.
    Util_ReplaceWord(text, sizeof text, "%s", NickOf(id).c_str());
    MessageBoxA(m_Dialog, text, Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}
