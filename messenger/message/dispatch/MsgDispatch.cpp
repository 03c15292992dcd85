#include "MsgDispatch.h"

#include "BuddyPresenceIds.h"
#include "ChatHandshake.h"
#include "JapaneseText.h"
#include "LangResIds.h"
#include "LogFile.h"
#include "MainState.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "MsgWindow.h"
#include "OneToOneChat.h"
#include "OptionStore.h"
#include "PrivacyFilter.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "rdflib.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kMessageButton = 40055;
const UINT kButtonSetBitmap = WM_USER + 1;
const UINT kButtonBlink = WM_USER + 2;

bool HasText(const char* text)
{
    return text && *text;
}

void CopyProperty(RDF_Resource to, RDF_Resource from, const char* name)
{
    const char* value = RDF_GetProperty(from, name);
    if (value)
        RDF_SetProperty(to, name, value);
}

RDF_Resource OfflineRecord(RDF_Resource item, const std::string& content)
{
    // The tick count alone would merge the items of one batch.
    char id[64];
    snprintf(id, sizeof id, "http://zuvadororoderi%lu_%u", GetTickCount(), Msg_NextSerial());
    RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), id, 1);
    if (!record)
        return nullptr;
    CopyProperty(record, item, "From");
    CopyProperty(record, item, "To");
    CopyProperty(record, item, "Fromid");
    CopyProperty(record, item, "NickName");
    RDF_SetProperty(record, "Content", content.c_str());
    RDF_SetProperty(record, "MsgType", "MESSAGE");
    if (HasText(RDF_GetProperty(item, "Time")))
        CopyProperty(record, item, "Time");
    return record;
}

// Mail notices reach a Japanese interface in any of the three Japanese
// encodings; the program shows Shift_JIS. Without room the text stays.
void ConvertJapaneseContent(RDF_Resource record)
{
    std::string bytes;
    if (!Msg_DecodeBase64(RDF_GetProperty(record, "Content"), &bytes) || bytes.empty())
        return;
    const size_t room = Jis_ConvertedSize(bytes.size(), kJisShiftJis);
    if (!room)
        return;
    std::vector<char> converted(room, '\0');
    Jis_ConvertText(bytes.c_str(), converted.data(), kJisShiftJis);
    RDF_SetProperty(record, "Content", Msg_Base64(converted.data(), strlen(converted.data())).c_str());
}

// The kinds a conversation window opens for at once.
bool OpensWindow(const char* type)
{
    return Msg_IsConversationType(type) != 0;
}

void TellUser(HWND manager, RDF_Resource record, const char* type)
{
    const char* iconType = RDF_GetProperty(record, "IconType");
    if (HWND button = GetDlgItem(Main_GetWindow(), kMessageButton)) {
        SendMessageA(button, kButtonSetBitmap, 0, static_cast<LPARAM>(Msg_GetBlinkImageId(type, iconType)));
        SendMessageA(button, kButtonBlink, 1, 0);
    }
    MsgLink_StartNewMessageFlash(Msg_GetNotifyIcon(type, iconType));
    const int popup = Opt_GetPopupMsgMan();
    if (popup == 0 && Opt_GetDefaultMsgViewer() != 1 && OpensWindow(type)) {
        MsgLink_OpenForRecord(record, 1, 1);
        return;
    }
    if (popup == 2 && OpensWindow(type)) {
        MsgLink_OpenForRecord(record, 1, 0);
        return;
    }
    MsgMgr_StartFlashing(manager);
}

// A buddy's presence notice. Live ones apply at once; add and remove notices
// also from a server batch, since they waited there while the user was
// away. An add notice is shown and kept like a message.
int DispatchPresenceNotice(HWND manager, RDF_Resource record, int live)
{
    const char* param = RDF_GetProperty(record, "MsgParam");
    const bool added = Msg_IsTypeWord(param, IDS_NOTICE_ADDED) != 0;
    if (live || added || Msg_IsTypeWord(param, IDS_NOTICE_REMOVED))
        MsgLink_ApplyPresenceNotice(record);
    if (!added || !MsgLink_AddReceivedRow(manager, record, 0))
        return 0;
    RDF_AddChild(MsgStore_GetReceived(), record);
    if (MsgStore_IsLoaded())
        MsgLink_OpenForRecord(record, 0, 0);
    return 1;
}

}  // namespace

RDF_Resource Msg_RecordFromServerItem(RDF_Resource item, int webMail)
{
    const char* folder = RDF_GetProperty(item, "Folder");
    const char* subject = RDF_GetProperty(item, "Subject");
    const char* msgid = RDF_GetProperty(item, "msgid");
    const char* message = RDF_GetProperty(item, "Message");
    if (HasText(folder) && HasText(subject) && HasText(msgid)) {
        // A repeated notice of the same mail updates its one record.
        const std::string id = std::string("http://daduridu/") + msgid;
        RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
        if (!record)
            return nullptr;
        RDF_SetProperty(record, "msgid", msgid);
        CopyProperty(record, item, "From");
        CopyProperty(record, item, "To");
        RDF_SetProperty(record, "Content", Msg_Base64(subject, strlen(subject)).c_str());
        RDF_SetProperty(record, "MsgType", "EMAILMESSAGE");
        RDF_SetProperty(record, "EtcType", webMail ? "WebMail" : "DaduRidu");
        if (HasText(RDF_GetProperty(item, "NickName")))
            CopyProperty(record, item, "NickName");
        if (HasText(RDF_GetProperty(item, "Time")))
            CopyProperty(record, item, "Time");
        return record;
    }
    if (HasText(message)) {
        g_LogFile.Printf(" Message\n");
        RDF_Resource record = OfflineRecord(item, message);
        g_LogFile.Printf(" /Message\n");
        return record;
    }
    if (HasText(subject)) {
        g_LogFile.Printf(" Subject\n");
        RDF_Resource record = OfflineRecord(item, Msg_Base64(subject, strlen(subject)));
        g_LogFile.Printf(" /Subject\n");
        return record;
    }
    return nullptr;
}

int Msg_DispatchIncoming(HWND manager, RDF_Resource record, int live, int webMail, int* opened)
{
    if (opened)
        *opened = 0;
    if (!record)
        return 0;
    const char* type = RDF_GetProperty(record, "MsgType");
    if (HasText(type) && Msg_IsTypeWord(type, IDS_MSGTYPE_MAILNOTICE) && Util_IsJapaneseInterface())
        ConvertJapaneseContent(record);
    if (!HasText(type)) {
        record = Msg_RecordFromServerItem(record, webMail);
        if (!record)
            return 0;
        type = RDF_GetProperty(record, "MsgType");
    }
    if (!HasText(type))
        return 0;
    if (strcmp(type, "SetInfo") == 0)
        return DispatchPresenceNotice(manager, record, live);
    RDF_Resource received = MsgStore_GetReceived();
    if (RDF_FindChild(received, record))
        return 0;
    const char* sender = Msg_GetPeerId(record);
    if (!*sender)
        return 0;
    MsgLink_RefreshSenderPresence(sender);
    if (strcmp(type, "GetInfo") == 0) {
        if (!HttpSvr_IsSenderBlocked(sender, nullptr))
            MsgLink_AnswerStatusRequest(record);
        return 0;
    }
    const bool invitation = Msg_IsTypeWord(type, IDS_MSGTYPE_CHATROOM1TO1);
    const bool hostRequest = strcmp(type, "Create1To1ChatRoom") == 0;
    if (invitation || hostRequest) {
        // Only a chat this user began or accepted a moment ago is entered or
        // hosted, and never for a sender the privacy settings keep out.
        if (!live || HttpSvr_IsSenderBlocked(sender, type) || !Msg_TakeChatHandshake(sender, GetTickCount()))
            return 0;
        if (hostRequest) {
            // Hosted only for a contact this side can reach now. The send's
            // completion goes to the main window: on the manager its command
            // would read as a server batch.
            std::string url;
            int networkId = 0;
            if (MsgLink_FindReachablePeer(sender, &url, &networkId))
                Msg_OpenOneToOneChat(Main_GetWindow(), sender, 1, url.c_str(), networkId);
            return 0;
        }
        const char* room = RDF_GetProperty(record, "Attach");
        if (HasText(room))
            MsgLink_JoinOneToOneRoom(record, room);
        return 0;
    }
    const bool notice = Msg_IsTypeWord(type, IDS_MSGTYPE_SYSTEM) || Msg_IsTypeWord(type, IDS_MSGTYPE_MAILNOTICE);
    if (!notice && HttpSvr_IsSenderBlocked(sender, type))
        return 0;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_MAILFROM)) {
        const char* attach = RDF_GetProperty(record, "Attach");
        RDF_SetProperty(record, "From", attach && strncmp(attach, "mailto:", 7) == 0 ? attach + 7 : "");
        RDF_SetProperty(record, "Attach", "");
    }
    if (!live)
        RDF_SetProperty(record, "Used", "1");
    if (MsgLink_AddReceivedRow(manager, record, 0)) {
        RDF_AddChild(received, record);
        if (MsgStore_IsLoaded()) {
            const bool create = Opt_GetPopupMsgMan() != 0 && Opt_GetDefaultMsgViewer() == 2 && OpensWindow(type);
            HWND window = MsgLink_OpenForRecord(record, create ? 1 : 0, 0);
            if (opened)
                *opened = window ? 1 : 0;
            if (window)
                return 1;
        }
    }
    TellUser(manager, record, type);
    return 1;
}

int Msg_GetBlinkImageId(const char* type, const char* iconType)
{
    const bool own = Config_IsOwnEdition() != 0;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_SYSTEM))
        return 3218;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_MAILNOTICE))
        return 3154;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_CHATREQUEST))
        return 3156;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_INVITATION))
        return 3157;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_FILEOFFER))
        return 3155;
    if (iconType && strcmp(iconType, "257") == 0)
        return 3606;
    return own ? 3394 : 3077;
}

int Msg_GetNotifyIcon(const char* type, const char* iconType)
{
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_SYSTEM))
        return 345;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_MAILNOTICE))
        return 281;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_CHATREQUEST))
        return 265;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_INVITATION))
        return 277;
    if (Msg_IsTypeWord(type, IDS_MSGTYPE_FILEOFFER))
        return 273;
    if (iconType && strcmp(iconType, "257") == 0)
        return 3456;
    if (iconType && strcmp(iconType, "LovePropose") == 0)
        return 3059;
    if (iconType && strcmp(iconType, "LoveMatch") == 0)
        return 3058;
    return Config_IsOwnEdition() ? 3395 : 271;
}
