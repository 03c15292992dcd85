#include "ChatRoom.h"

#include "ChatLibrary.h"
#include "ChatLoadText.h"
#include "PPCPParser.h"
#include "PPClient.h"
#include "PPServer.h"
#include "RoomProtoIds.h"
#include "ServerRoomIds.h"
#include "WhiteboardIds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const char RoomClass[] = "RCChatWindowClass";
const char* const RoomTypeNames[] = {"public", "private", "onetoone", "secret"};
const int DefaultWidth = 600;
const int DefaultHeight = 450;

// Buffers of every room's queued sends, freed at their write-done.
std::vector<char*>& PendingSends()
{
    static std::vector<char*> pending;
    return pending;
}

int RoomTypeIndex(const char* text)
{
    for (int i = 0; i < 4; ++i) {
        if (strcmp(text, RoomTypeNames[i]) == 0)
            return i;
    }
    return -1;
}

}  // namespace

CChatRoom::CChatRoom() : m_Board(new CBoardDocument(Chat_LoadText(IDS_WB_FIRST_PAGE))) {}

CChatRoom::~CChatRoom()
{
    for (const std::string& file : m_BoardFiles)
        DeleteFileA(file.c_str());
    for (CPPClient* link : m_Links)
        delete link;
    m_Links.clear();
    if (m_Server) {
        m_Server->SetRelayFilter(nullptr);
        m_Server->Close();
        delete m_Server;
    }
}

void CChatRoom::KeepSentBuffer(char* buffer)
{
    PendingSends().push_back(buffer);
}

void CChatRoom::FreeSentBuffer(char* buffer)
{
    std::vector<char*>& pending = PendingSends();
    auto found = std::find(pending.begin(), pending.end(), buffer);
    if (found == pending.end())
        return;
    pending.erase(found);
    free(buffer);
}

namespace {

// Every text a room keeps must be there.
bool AllTexts(std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        if (!text)
            return false;
    }
    return true;
}

// The purpose a joiner states: chatset.ini's, or the usual one.
std::string JoinPurpose()
{
    std::string purpose = ChatLib_GetSettingText("ChatInitSet", "Intend", 100);
    return purpose.empty() ? Chat_LoadText(IDS_SROOM_DEFAULT_PURPOSE) : purpose;
}

}  // namespace

bool CChatRoom::FillFromCreate(const _CHAT_CS* record)
{
    if (!record || (record->P2P != 0 && record->P2P != 1) ||
        !AllTexts({record->RoomType, record->ServId, record->UserId, record->Nick, record->Title}))
        return false;
    m_RoomType = RoomTypeIndex(record->RoomType);
    if (m_RoomType < 0)
        return false;
    if (m_RoomType == ROOM_PRIVATE) {
        if (!record->Password || strlen(record->Password) > CHAT_PASSWORD_MAX)
            return false;
        m_Password = record->Password;
    }
    m_P2P = record->P2P;
    m_IPType = record->IPType;
    m_Viewers = record->Viewers;
    m_RoomTypeText = record->RoomType;
    m_ServId = record->ServId;
    m_UserId = record->UserId;
    m_Nick = record->Nick;
    m_Title = record->Title;
    m_MaxMembers = record->MaxMembers;
    m_ViewMaxMembers = record->ViewMaxMembers;
    m_Owner = record->Owner;
    m_OwnerMessage = record->OwnerMessage;
    m_CreateDialog = record->CreateDialog;
    m_HostFlag = 1;
    m_Avatar = std::max(0, ChatLib_GetSettingInt("ChatInitSet", "Avata", 0));
    m_VoteTimeout = ChatLib_GetSettingInt("ChatInitSet", "VoteTimeOut", 15000);
    if (m_P2P == 1)
        return true;
    bool kv = SRM_IsKV(m_ServId);
    if (!AllTexts({record->CatId, record->Channel, record->Name, record->Birth, record->Gender, record->Zone,
                   record->Job, record->InfoQueryUrl, record->Host}) ||
        (!kv && !record->Purpose))
        return false;
    m_CatId = record->CatId;
    m_Channel = record->Channel;
    m_Name = record->Name;
    m_Birth = record->Birth;
    m_Gender = record->Gender;
    m_Zone = record->Zone;
    m_Job = record->Job;
    m_InfoUrl = record->InfoQueryUrl;
    m_HostAddress = record->Host;
    m_HostPort = record->Port;
    m_Avatar = record->Avatar;
    if (kv) {
        m_Grade = record->Grade;
        m_ChatGrade = record->KVValue;
    } else {
        m_Comment = record->Purpose;
    }
    return true;
}

bool CChatRoom::FillFromJoin(const _CHAT_JS* record)
{
    if (!record || (record->P2P != 0 && record->P2P != 1) ||
        !AllTexts({record->RoomType, record->ServId, record->UserId, record->Nick, record->Title, record->Host}))
        return false;
    m_RoomType = RoomTypeIndex(record->RoomType);
    if (m_RoomType < 0)
        return false;
    m_P2P = record->P2P;
    m_IPType = record->IPType;
    m_Viewers = record->Viewers;
    m_RoomTypeText = record->RoomType;
    m_ServId = record->ServId;
    m_UserId = record->UserId;
    m_Nick = record->Nick;
    m_Title = record->Title;
    m_HostAddress = record->Host;
    m_HostPort = record->Port;
    m_MaxMembers = record->MaxMembers;
    m_ViewMaxMembers = record->ViewMaxMembers;
    m_Owner = record->Owner;
    m_OwnerMessage = record->OwnerMessage;
    m_HostFlag = 0;
    m_Avatar = std::max(0, ChatLib_GetSettingInt("ChatInitSet", "Avata", 0));
    m_VoteTimeout = ChatLib_GetSettingInt("ChatInitSet", "VoteTimeOut", 15000);
    if (m_P2P == 1)
        return true;
    if (!AllTexts({record->RoomId, record->CatId, record->Channel, record->Name, record->Birth, record->Gender,
                   record->Zone, record->Job, record->InfoQueryUrl}))
        return false;
    m_RoomId = record->RoomId;
    m_CatId = record->CatId;
    m_Channel = record->Channel;
    m_Name = record->Name;
    m_Birth = record->Birth;
    m_Gender = record->Gender;
    m_Zone = record->Zone;
    m_Job = record->Job;
    m_InfoUrl = record->InfoQueryUrl;
    m_Invited = record->Viewers != 0;
    if (SRM_IsKV(m_ServId))
        m_Grade = record->Grade;
    else
        m_Comment = JoinPurpose();
    return true;
}

bool CChatRoom::RegisterRoomClass(HINSTANCE instance)
{
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, RoomClass, &existing))
        return true;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = RoomClass;
    return RegisterClassExA(&windowClass) != 0;
}

HWND CChatRoom::CreateRoomWindow(CChatRoom* room, HINSTANCE instance)
{
    RECT work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int x = work.left + (work.right - work.left - DefaultWidth) / 2;
    int y = work.top + (work.bottom - work.top - DefaultHeight) / 2;
    HWND parent = room->m_Owner ? GetParent(room->m_Owner) : nullptr;
    HWND ownerWindow = IsWindow(parent) ? parent : room->m_Owner;
    return CreateWindowExA(WS_EX_APPWINDOW, RoomClass, room->m_Title.c_str(),
                           WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, x, y, DefaultWidth,
                           DefaultHeight, ownerWindow, nullptr, instance, room);
}

bool CChatRoom::MakeServer(const char* localAddress)
{
    m_Server = new CPPServer(m_Window, WM_ROOM_SERVER, m_MaxMembers);
    m_Server->SetRelayFilter(&m_Guard);
    m_Server->SetLocalIPAddress(localAddress);
    return true;
}

bool CChatRoom::TakeOwnAddress()
{
    char address[64] = {};
    u_short port = 0;
    m_Server->GetIPAddressAndPort(address, sizeof address, &port);
    if (port == 0)
        return false;
    m_OwnAddress = address;
    m_OwnPort = std::to_string(port);
    if (m_HostFlag) {
        m_HostAddress = m_OwnAddress;
        m_HostPort = port;
    }
    return !m_OwnAddress.empty();
}

CPPClient* CChatRoom::NewLink(const char* host, u_short port, int ipType)
{
    // Chat servers send no greeting; a member's relay does.
    return new CPPClient(host, port, ipType, m_Window, WM_ROOM_CLIENT, ChatLib_OwnerInstance(), m_P2P,
                         nullptr);
}

bool CChatRoom::Connect(HINSTANCE)
{
    CPPClient* link = NewLink(m_HostAddress.c_str(), m_HostPort, m_IPType);
    m_Links.insert(m_Links.begin(), link);
    return true;
}

void CChatRoom::FinishWindow()
{
    RefreshTitle();
    ShowWindow(m_Window, SW_SHOW);
    UpdateWindow(m_Window);
}

CChatMember* CChatRoom::GetMember(int index) const
{
    if (index < 0 || index >= GetMemberCount())
        return nullptr;
    return m_Members[static_cast<size_t>(index)].get();
}

int CChatRoom::FindMember(const char* userId) const
{
    for (size_t i = 0; i < m_Members.size(); ++i) {
        if (m_Members[i]->UserId == userId)
            return static_cast<int>(i);
    }
    return -1;
}

void CChatRoom::InsertMemberAt(size_t index, std::unique_ptr<CChatMember> member)
{
    index = std::min(index, m_Members.size());
    m_Members.insert(m_Members.begin() + static_cast<std::ptrdiff_t>(index), std::move(member));
}

// Rows and links stay in ascending order of IP type, a new one after its
// equals.
void CChatRoom::InsertMember(std::unique_ptr<CChatMember> member)
{
    size_t at = 0;
    while (at < m_Members.size() && m_Members[at]->IPType <= member->IPType)
        ++at;
    InsertMemberAt(at, std::move(member));
}

void CChatRoom::InsertLink(CPPClient* link)
{
    size_t at = 0;
    while (at < m_Links.size() && m_Links[at]->GetIPType() <= link->GetIPType())
        ++at;
    m_Links.insert(m_Links.begin() + static_cast<std::ptrdiff_t>(at), link);
}

void CChatRoom::CloseLink(size_t index)
{
    if (index >= m_Links.size())
        return;
    CPPClient* link = m_Links[index];
    m_Links.erase(m_Links.begin() + static_cast<std::ptrdiff_t>(index));
    link->Close();
    delete link;
}

int CChatRoom::SendPpcp(CPPCPParser* parser, int target)
{
    char* text = nullptr;
    int length = 0;
    if (!parser->GetAllocURL(&text, &length, m_P2P == 0 ? 1 : 0) || !text)
        return 0;
    int result;
    if (target < 0) {
        if (m_View)
            m_View->LogLine(std::string(text, static_cast<size_t>(length) - 2).c_str(), 1);
        if (m_Links.empty()) {
            free(text);
            return 1;
        }
        result = m_Links.front()->SendData(text, static_cast<size_t>(length));
    } else {
        result = m_Server ? m_Server->SendData(target, text, static_cast<size_t>(length)) : -1;
    }
    if (result == WSAEWOULDBLOCK) {
        KeepSentBuffer(text);
        return 1;
    }
    free(text);
    return result == 0 ? 1 : 0;
}

int CChatRoom::SendOrReport(CPPCPParser* parser, int target, int failureText)
{
    if (SendPpcp(parser, target))
        return 1;
    if (failureText)
        Report(failureText);
    return 0;
}

void CChatRoom::AddOwnIdentity(CPPCPParser* parser) const
{
    parser->AddValue("qpn", m_UserId.c_str(), 0);
    parser->AddValue("nickname", m_Nick.c_str(), 0);
    parser->AddValue("ipaddress", m_OwnAddress.c_str(), 0);
    parser->AddValue("port", m_OwnPort.c_str(), 0);
}

void CChatRoom::Report(int textId, UINT icon)
{
    MessageBoxA(m_Window, Chat_LoadText(textId), Chat_LoadText(IDS_ROOM_CAPTION),
                MB_OK | icon);
}

void CChatRoom::Notice(int textId, const char* arg, COLORREF color)
{
    Notice2(textId, arg, "", color);
}

void CChatRoom::Notice2(int textId, const char* first, const char* second, COLORREF color)
{
    if (!m_View)
        return;
    char line[1024];
    snprintf(line, sizeof line, Chat_LoadText(textId), first, second);
    m_View->ShowNotice(line, color);
}

// The window goes on the next message, so that nothing still running on
// the stack (a notice of the relay server, a dialog) outlives its room.
void CChatRoom::Destroy()
{
    m_Closing = true;
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    PostMessageA(m_Window, WM_ROOM_FAIL, 0, 0);
}

LRESULT CChatRoom::NotifyOwner(WPARAM code, LPARAM lParam, bool post)
{
    if (!m_Owner)
        return 0;
    if (post) {
        PostMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), code, lParam);
        return 0;
    }
    return SendMessageA(m_Owner, static_cast<UINT>(m_OwnerMessage), code, lParam);
}

std::string CChatRoom::GetInviteUrl(bool withLineEnd) const
{
    if (IsServerHosted()) {
        CPPCPParser parser("roominfo", m_HostAddress.c_str(), m_HostPort);
        parser.AddValue("servid", m_ServId.c_str(), static_cast<int>(m_ServId.size()));
        parser.AddValue("catid", m_CatId.c_str(), static_cast<int>(m_CatId.size()));
        parser.AddValue("channel", m_Channel.c_str(), static_cast<int>(m_Channel.size()));
        parser.AddValue("title", m_Title.c_str(), static_cast<int>(m_Title.size()));
        parser.AddValue("maxmembers", m_MaxMembers);
        parser.AddValue("viewmaxmembers", m_ViewMaxMembers);
        parser.AddValue("roomtype", m_RoomTypeText.c_str(), static_cast<int>(m_RoomTypeText.size()));
        parser.AddValue("infoqueryurl", m_InfoUrl.c_str(), static_cast<int>(m_InfoUrl.size()));
        parser.AddValue("roomid", m_RoomId.c_str(), static_cast<int>(m_RoomId.size()));
        std::string url = SRM_Wire(parser);
        if (!withLineEnd && url.size() >= 2)
            url.resize(url.size() - 2);
        return url;
    }
    long port = strtol(m_OwnPort.c_str(), nullptr, 10);
    if (m_OwnAddress.empty() || port <= 0 || port > 65535)
        return std::string();
    CPPCPParser parser("roominfo", m_OwnAddress.c_str(), static_cast<uint16_t>(port));
    parser.AddValue("title", m_RoomType == ROOM_ONETOONE ? Chat_LoadText(IDS_ROOM_ONETOONE_TITLE)
                                                         : m_Title.c_str(),
                    0);
    parser.AddValue("maxmembers", m_MaxMembers);
    parser.AddValue("currentmembers", m_Members.empty() ? 1 : GetMemberCount());
    char* text = nullptr;
    int length = 0;
    if (!parser.GetURL(&text, &length, 0) || !text)
        return std::string();
    std::string url(text, static_cast<size_t>(length));
    if (!withLineEnd && url.size() >= 2)
        url.resize(url.size() - 2);
    return url;
}

void CChatRoom::GetTitleTexts(std::string* first, std::string* second, std::string* caption) const
{
    char buffer[1024];
    if (m_RoomType == ROOM_ONETOONE) {
        second->clear();
        // Rows go by network, not by arrival: the other member is the row
        // that is not this member's own.
        if (m_Members.size() == 2) {
            const CChatMember* other = m_Members[m_Members[0]->UserId == m_UserId ? 1 : 0].get();
            snprintf(buffer, sizeof buffer, "%s [%s]", other->Nick.c_str(), other->UserId.c_str());
            *second = buffer;
        }
        *first = Chat_LoadText(IDS_ROOM_ONETOONE_KIND);
        snprintf(buffer, sizeof buffer, "[%s]%s", first->c_str(), second->c_str());
        *caption = buffer;
        return;
    }
    if (m_RoomType == ROOM_SECRET) {
        *second = m_Title;
        *first = Chat_LoadText(IDS_ROOM_SECRET_TITLE);
    } else {
        snprintf(buffer, sizeof buffer, "%s [%s]", m_Title.c_str(),
                 Chat_LoadText(m_RoomType == ROOM_PRIVATE ? IDS_ROOM_PRIVATE : IDS_ROOM_PUBLIC));
        *second = buffer;
        // Member-hosted rooms have no channel.
        first->clear();
    }
    snprintf(buffer, sizeof buffer, "[%s]%s", Chat_LoadText(IDS_ROOM_KIND), second->c_str());
    *caption = buffer;
}

void CChatRoom::RefreshTitle()
{
    std::string first, second, caption;
    GetTitleTexts(&first, &second, &caption);
    if (m_Window)
        SetWindowTextA(m_Window, caption.c_str());
    if (m_View)
        m_View->TitleChanged();
}

LRESULT CALLBACK CChatRoom::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CChatRoom* room = reinterpret_cast<CChatRoom*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        room = static_cast<CChatRoom*>(create->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(room));
        room->m_Window = window;
        ChatLib_Rooms().push_back(room);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (!room)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        room->m_View.reset(RoomView_Create(room, window));
        return room->m_View ? 0 : -1;
    case WM_ROOM_SERVER:
        if (!room->m_Destroyed)
            room->OnServerNotice(wParam, lParam);
        return 0;
    case WM_ROOM_CLIENT:
        if (wParam == PPN_WRITTEN) {
            FreeSentBuffer(reinterpret_cast<char*>(lParam));
        } else if (!room->m_Destroyed) {
            ++room->m_Busy;
            room->OnClientNotice(wParam, lParam);
            if (--room->m_Busy == 0 && room->m_DestroyPending)
                DestroyWindow(window);
        }
        return 0;
    case WM_ROOM_FAIL:
        room->m_Closing = true;
        room->m_Destroyed = true;
        if (room->m_Busy > 0) {
            room->m_DestroyPending = true;
            ShowWindow(window, SW_HIDE);
            if (room->m_View)
                room->m_View->PasswordAnswered(kPasswordRoomClosing);
        } else {
            DestroyWindow(window);
        }
        return 0;
    case WM_ROOM_URLWATCH:
        if (!room->m_Destroyed)
            room->SharePage(reinterpret_cast<const char*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == ROOM_VOTE_TIMER) {
            room->OnVoteTimer();
            return 0;
        }
        if (wParam == ROOM_REPLY_TIMER && room->IsServerHosted()) {
            room->OnReplyTimer();
            return 0;
        }
        break;
    case WM_CLOSE:
        if (!room->m_View) {
            room->Leave();
            return 0;
        }
        break;
    case WM_NCDESTROY: {
        std::vector<CChatRoom*>& rooms = ChatLib_Rooms();
        rooms.erase(std::remove(rooms.begin(), rooms.end(), room), rooms.end());
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        std::string servId = room->m_ServId, catId = room->m_CatId;
        bool onServer = room->IsServerHosted();
        // A room that ends before it came up (refused, unanswered, cut off,
        // closed by the user) lets its create dialog try again.
        room->TellCreateDialog(nullptr);
        delete room;
        // The lobby keeps the channel's connection while a room uses it.
        if (onServer && ChatLib_LobbyHooks().RoomClosed)
            ChatLib_LobbyHooks().RoomClosed(servId, catId);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    default:
        break;
    }
    if (room->m_View)
        return room->m_View->WndProc(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

void CChatRoom::Leave()
{
    if (IsServerHosted()) {
        LeaveServer();
        return;
    }
    if (m_Closing) {
        Destroy();
        return;
    }
    m_Closing = true;
    CPPCPParser parser("userexit", nullptr, 0);
    AddOwnIdentity(&parser);
    parser.AddValue("kind", "self", 0);
    // The window stays until the leave comes back through the host; with
    // nothing to carry it there is nothing to wait for.
    if (m_Links.empty() || !m_Links.front()->IsConnected() || !SendPpcp(&parser, -1)) {
        m_Destroyed = true;
        PostMessageA(m_Window, WM_ROOM_FAIL, 0, 0);
    }
}
