#include <winsock2.h>

#include "ProgramLinks.h"

#include "BindQpAuto.h"
#include "BuddyPicker.h"
#include "BuddyTree.h"
#include "ChatLink.h"
#include "ChatRooms.h"
#include "ChatStartDialog.h"
#include "Contact.h"
#include "ConversationWindow.h"
#include "HttpSvr.h"
#include "HttpSvrLink.h"
#include "ListNotices.h"
#include "LoginDialog.h"
#include "MainState.h"
#include "MainMessages.h"
#include "MainWindow.h"
#include "MsgCoreLink.h"
#include "MsgLink.h"
#include "MsgMgrWindow.h"
#include "MsgReader.h"
#include "MsgRows.h"
#include "MsgSend.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "NoticeBox.h"
#include "NetLink.h"
#include "OneToOneChat.h"
#include "PresenceNotices.h"
#include "PresenceSync.h"
#include "ProfileCodes.h"
#include "ProfileMenus.h"
#include "RdfCommand.h"
#include "RoomInfo.h"
#include "SendDialog.h"
#include "DoNotShow.h"
#include "DownloadWindow.h"
#include "FindUsers.h"
#include "FortuneReading.h"
#include "SendOutcome.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SessionKey.h"
#include "SettingsLink.h"
#include "Ticker.h"
#include "SkinBranding.h"
#include "SkinRes.h"
#include "StatusWords.h"
#include "StockPane.h"
#include "StockWindows.h"
#include "TreeOpeners.h"
#include "WebMail.h"
#include "XecureLogin.h"
#include "rdflib.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* ServerBase() { return g_Session.GetServerBase(); }
const char* UserNumber() { return g_Session.GetUserNumber(); }
const char* StoredPassword() { return g_Session.GetPassword(); }
int LocalPort() { return g_Session.GetLocalPort(); }
int PrivateIpFlag() { return g_Session.GetPrivateIpFlag(); }
const char* LocalUrl() { return g_Session.GetLocalUrl(); }
void SetLocalAddress(const char* address) { g_Session.SetLocalAddress(address); }
const char* LoginAuth() { return g_Session.GetLoginProperty("auth"); }
int OwnStatusIndex() { return g_Session.GetOnlineState(); }
void MarkOffline(const char* targetId) { Presence_MarkOffline(targetId); }
void ApplyPresenceNotice(RDF_Resource record) { Presence_OnStatusMessage(record); }
void RefreshSenderPresence(const char* senderId) { Presence_RefreshIfShownOffline(senderId); }
// The record names the asker and its address: the own status goes there.
void AnswerStatusRequest(RDF_Resource record) { Presence_BroadcastStatus(record); }

int ServiceUrl(int serviceId, char* output, size_t size)
{
    return SvcUrl_GetUrl(output, size, serviceId, nullptr, nullptr) ? 1 : 0;
}

int OfflineMessageUrl(const char* targetId, char* output, size_t size)
{
    SvcUrl_GetOfflineMessageUrl(output, size, targetId);
    return *output ? 1 : 0;
}

const char* ItemProperty(RDF_ResourceStruct* item, const char* name)
{
    return RDF_GetProperty(item, name);
}

int ShowBrowserDialog(const char* caption, const char* url, const char* extra, int modal, int signedIn, int notice)
{
    if (!Bind_GetQpAuto())
        return 0;
    Bind_ShowBrowserDialog(caption, url, extra, modal, signedIn, notice);
    return 1;
}

int ShowStreamingBrowser(const char* url)
{
    if (!Bind_GetQpAuto())
        return 0;
    Bind_ShowStreamingBrowser(url);
    return 1;
}

int OpenUrlSignedIn(const char* url, const char* extraCookies)
{
    if (!Bind_GetQpAuto())
        return 0;
    Bind_OpenUrlSignedIn(url, extraCookies);
    return 1;
}

// The peer server failed at login: the session has told the user; the login
// ends as cancelled and start-up then shuts down once.
void EndLoginAfterPeerFailure()
{
    if (HWND dialog = Login_GetDialog())
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The message windows and the message core reach each other here.
int FindContact(const char* id, MsgPeerInfo* info)
{
    CContact* contact = Contact_FindById(id);
    if (!contact)
        return 0;
    info->Status = contact->GetStatus();
    info->Online = contact->IsOnline();
    info->Url = contact->GetUrl() ? contact->GetUrl() : "";
    info->NetworkId = contact->GetNetworkId();
    const char* nick = contact->GetNickName(0);
    info->NickName = nick ? nick : "";
    return 1;
}

// A known contact whose status is known is sent to as it stands; anyone
// else is looked up at the status server first, whose reply comes to the
// owner as WM_COMMAND 50001.
int ResolveRecipient(HWND owner, const char* id, MsgPeerInfo* info)
{
    if (FindContact(id, info) && info->Status != CONTACT_UNDETERMINED)
        return 2;
    *info = MsgPeerInfo();
    return Msg_QueryRecipientStatus(owner, id) ? 1 : 2;
}

int OpenDownload(const char* url, const char* senderId)
{
    return FileXfer_OpenDownloadWindow(GetResourceHandle(), Main_GetWindow(), url, senderId);
}

void SaveSentStore()
{
    MsgStore_SaveSent(nullptr);
}

HWND OpenForReceivedRecord(RDF_ResourceStruct* record, int create, int minimized)
{
    return MsgWnd_OpenForRecord(record, 0, create, minimized);
}

HWND OpenForSentRecord(RDF_ResourceStruct* record)
{
    return MsgWnd_OpenForRecord(record, 1, 0, 0);
}

// A chat the user starts or accepts from a record: with what the buddy
// list knows of the peer.
int StartOneToOneChat(const char* buddyId)
{
    CContact* contact = Contact_FindById(buddyId);
    if (!contact)
        return 0;
    return Msg_StartOneToOneChat(Main_GetWindow(), buddyId, contact->IsOnline() ? 1 : 0, contact->GetUrl(),
                                 contact->GetNetworkId());
}

int FindReachablePeer(const char* id, std::string* url, int* networkId)
{
    CContact* contact = Contact_FindById(id);
    if (!contact || !contact->IsReachable(1) || !contact->GetUrl())
        return 0;
    *url = contact->GetUrl();
    *networkId = contact->GetNetworkId();
    return 1;
}

void JoinOneToOneRoom(RDF_ResourceStruct*, const char* roomUrl)
{
    Msg_JoinOneToOneInvitation(roomUrl);
}

// A room link of a received record: a chat server's room carries its room
// id, a one-to-one room hosted by a member does not.
int JoinRoom(const char* roomUrl)
{
    if (!roomUrl)
        return 0;
    const int joined
        = strstr(roomUrl, "roomid") ? ChatLink_JoinRoomFromInvite(roomUrl) : ChatLink_JoinOneToOneFromInvite(roomUrl);
    return joined == CHAT_OK ? 1 : 0;
}

// A server room's id goes to the main window as the chat notices do; a
// room URL opens the room information dialog at once.
void ShowRoomInfo(HWND owner, const char* chatRoomId, const char* roomText)
{
    const WPARAM kShowRoomInfo = 40164;
    if (chatRoomId && *chatRoomId)
        SendMessageA(Main_GetWindow(), WM_PPCHAT, kShowRoomInfo, reinterpret_cast<LPARAM>(chatRoomId));
    else
        ChatLink_ShowRoomInfo(GetResourceHandle(), owner, roomText);
}

// The chat start dialog for a new room of the user's own, in a chat
// channel when a link names one. The ids are the recipients, preset and
// changeable; the names are for reading only and never become recipients.
int OpenChatStart(HWND owner, const char* ids, const char*, const char* roomUrl, const char* category)
{
    return ChatLink_ShowChatStartDialog(GetResourceHandle(), owner, nullptr, ids, nullptr, roomUrl, nullptr, nullptr,
                                        nullptr, category, nullptr, nullptr, 0, 0);
}

// The buddy picker's search: the find-users dialog as a picker.
int PickFoundUsers(HWND owner, const char* title, const char* selectText, int singleSelect, int mode,
                   std::vector<std::string>* ids)
{
    CFindUsersRequest request;
    snprintf(request.Title, sizeof request.Title, "%s", title);
    snprintf(request.SelectText, sizeof request.SelectText, "%s", selectText);
    request.SingleSelect = singleSelect ? 1 : 0;
    request.Mode = mode;
    if (Search_ShowFindUsersDialog(GetResourceHandle(), owner, &request) != 1)
        return 0;
    for (int i = 0; i < request.ResultCount && request.Results; ++i) {
        const FindUsersResult& found = request.Results[i];
        ids->push_back(std::string(found.Id, strnlen(found.Id, sizeof found.Id)));
    }
    return 1;
}

void PollServersFast(DWORD duration, DWORD interval)
{
    Main_SetFastPoll(duration, interval);
}

// The interest list saved: the quote pane shows it.
void RefreshQuotePane()
{
    if (CStockPane* pane = Stock_GetQuotePane())
        pane->Refresh();
}

void InstallMessageLinks()
{
    MSGCORELINK core = {};
    core.ResolveRecipient = ResolveRecipient;
    core.FindContact = FindContact;
    core.SendMessage = Msg_SendMessage;
    core.ReceivedContainer = MsgStore_GetReceived;
    core.SentContainer = MsgStore_GetSent;
    core.SaveSentStore = SaveSentStore;
    core.OpenDownload = OpenDownload;
    core.StartOneToOneChat = StartOneToOneChat;
    core.JoinRoom = JoinRoom;
    core.ShowRoomInfo = ShowRoomInfo;
    core.ClearNewMessageFlash = Main_ClearNewMessageFlash;
    core.IsNewMessageFlashing = Main_IsNewMessageFlashing;
    MsgCore_Install(&core);

    MSGLINK windows = {};
    windows.StartNewMessageFlash = Main_StartNewMessageFlashOf;
    windows.AddReceivedRow = Msg_AddReceivedRow;
    windows.AddSentRow = Msg_AddSentRow;
    windows.OpenForRecord = OpenForReceivedRecord;
    windows.OpenForSentRecord = OpenForSentRecord;
    windows.OnSendOutcome = MsgWnd_OnSendOutcome;
    windows.ApplyPresenceNotice = ApplyPresenceNotice;
    windows.AnswerStatusRequest = AnswerStatusRequest;
    windows.RefreshSenderPresence = RefreshSenderPresence;
    windows.JoinOneToOneRoom = JoinOneToOneRoom;
    windows.PollServersFast = PollServersFast;
    windows.FindReachablePeer = FindReachablePeer;
    windows.CreateManager = MsgMgr_CreateDialog;
    windows.ShowManager = MsgMgr_Show;
    windows.ShowUnreadReader = Msg_ShowUnreadReader;
    MsgLink_Install(&windows);

    Tree_SetSendDialogOpener(Msg_OpenSendDialog);
    Tree_SetChatStartOpener(OpenChatStart);
    static const TREEFORTUNELINK fortune = {Fortune_CompatWithBuddyItem, Fortune_CompatWithContact,
                                            Fortune_CompatWithGroup,     Fortune_ScoreText,
                                            Fortune_AddBestMatches,      Fortune_QueryBestMatches};
    Tree_SetFortuneLink(&fortune);
    Tree_SetListNoticeSender(Presence_AnnounceListChange);
    Stock_SetQuotesSavedHandler(RefreshQuotePane);
    ChatLink_SetCodeLabels(Code_GetLabel);
    Msg_SetPickerSearch(PickFoundUsers);
}

void MarkUrlShown(const char* url)
{
    Cmd_MarkUrlShown(url);
}

// A skin's browser child opens no new windows of its own.
HWND CreateSkinBrowser(HWND parent, int controlId, int x, int y, int width, int height, const char* name)
{
    return Bind_CreateBrowserWindow(parent, controlId, x, y, width, height, 0, name);
}

int DownloadForNotice(const char* url)
{
    return FileXfer_OpenDownloadWindow(GetResourceHandle(), Main_GetWindow(), url, nullptr);
}

} // namespace

void Program_InstallLinks(void)
{
    SvcUrl_Install();
    Session_Install();

    SESSIONPEERSERVER peer = {HttpSvr_Start, HttpSvr_Stop, EndLoginAfterPeerFailure};
    Session_SetPeerServer(&peer);
    Session_SetOwnStatusDisplay(Main_ShowOwnStatus);

    NETREQLINK net = {};
    net.GetServerBase = ServerBase;
    net.GetUserNumber = UserNumber;
    net.GetStoredPassword = StoredPassword;
    net.GetHomeDomain = Config_GetHomeDomain;
    net.GetLocalPort = LocalPort;
    net.GetPrivateIpFlag = PrivateIpFlag;
    net.GetLocalUrl = LocalUrl;
    net.SetLocalAddress = SetLocalAddress;
    net.GetLoginAuth = LoginAuth;
    net.BuildSessionCookie = BuildSessionCookie;
    net.IsTalvoEdition = Config_IsTalvoEdition;
    net.GetServiceUrl = ServiceUrl;
    net.GetOfflineMessageUrl = OfflineMessageUrl;
    net.MarkOffline = MarkOffline;
    net.RunRdfCommand = Cmd_RunRdfCommand;
    NetLink_Install(&net);

    HTTPSVRLINK server = {};
    server.GetMessageWindow = MsgMgr_GetWindow;
    server.GetUserNumber = UserNumber;
    server.GetStatusIndex = OwnStatusIndex;
    // Peers read the protocol words, never the names the window shows.
    server.GetStatusName = Presence_StatusName;
    server.GetPrivateIpFlag = PrivateIpFlag;
    server.IsSecureMode = Skin_IsSecureP2PMode;
    HttpSvrLink_Install(&server);

    SETTINGSLINK settings = {};
    settings.GetMainWindow = Main_GetWindow;
    settings.GetItemProperty = ItemProperty;
    settings.ShowBrowserDialog = ShowBrowserDialog;
    settings.ShowStreamingBrowser = ShowStreamingBrowser;
    settings.OpenUrlSignedIn = OpenUrlSignedIn;
    settings.OpenMailWrite = SvcUrl_OpenMailWrite;
    settings.RelabelAll = Tree_RelabelAll;
    settings.IsTickerAvailable = Ticker_IsAvailable;
    settings.IsUrlNeverShown = Cmd_IsUrlNeverShown;
    settings.MarkUrlShown = MarkUrlShown;
    settings.CreateBrowserWindow = CreateSkinBrowser;
    SettingsLink_Install(&settings);
    Cmd_InstallNoticeBox(Cmd_ShowNoticeBox);
    Cmd_SetNoticeDownload(DownloadForNotice);

    PROFILEMENULINK profileMenus = {};
    profileMenus.ShowUserMenu = Tree_ShowUserMenu;
    profileMenus.ShowUserTalkMenu = Tree_ShowUserTalkMenu;
    profileMenus.RunUserCommand = Tree_RunUserCommand;
    ProfileMenuLink_Install(&profileMenus);

    // The find-users dialog's join button enters found users' rooms.
    SEARCHCHATLINK chat = {};
    chat.OpenWaitingRoom = ChatLink_OpenWaitingRoom;
    chat.JoinRoomFromInvite = ChatLink_JoinRoomFromInvite;
    Search_SetChatLink(&chat);

    InstallMessageLinks();
}
