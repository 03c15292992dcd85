#include "Session.h"

#include "HeapText.h"
#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceLink.h"
#include "SessionKey.h"
#include "SessionLink.h"
#include "UrlId.h"
#include "XecureLogin.h"
#include "rdflib.h"
#include "MainMessages.h"
#include "MainState.h"
#include "UserDefined.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

CSession g_Session;

namespace {

const size_t kServerBaseSize = 1025;
const size_t kFullIdSize = 260;
const int kDefaultPeerPort = 7979;

SESSIONPEERSERVER g_PeerServer;
SESSIONSHOWSTATUSPROC g_ShowOwnStatus;

// Steps of WM_PRESENCECOMMAND that send the own status out.
const WPARAM kPresenceUploadStatus = 40381;
const WPARAM kPresenceAskWatchers = 40413;

const char* TextOf(const char* text)
{
    return text ? text : "";
}

}  // namespace

CSession::CSession()
    : m_ServerBase(nullptr), m_AuthId(nullptr), m_NickName(nullptr), m_Password(nullptr), m_LocalUrl(nullptr),
      m_LocalAddress(nullptr), m_LoginId(nullptr), m_FullId(nullptr), m_IsPrivateIp(0), m_LocalPort(0),
      m_LoginResult(nullptr), m_OnlineState(0), m_LoginTime(0), m_BuddyListReceived(0)
{
}

CSession::~CSession()
{
    for (char* text : {m_ServerBase, m_AuthId, m_NickName, m_Password, m_LocalUrl, m_LocalAddress, m_LoginId, m_FullId})
        free(text);
}

const char* CSession::GetAuthId() const
{
    return TextOf(m_AuthId);
}

const char* CSession::GetLoginId() const
{
    return TextOf(m_LoginId);
}

const char* CSession::GetFullId()
{
    // Users of that domain log in by number, which takes no domain.
    if (Config_IsHomeDomain(Util_GetResString(IDS_NUMBER_LOGIN_DOMAIN, 0)))
        return GetLoginId();
    if (m_FullId && *m_FullId)
        return m_FullId;
    if (!m_LoginId || !*m_LoginId)
        return "";
    char id[kFullIdSize];
    snprintf(id, sizeof(id), "%s", m_LoginId);
    Config_AppendHomeDomain(id, sizeof(id));
    Util_SetString(&m_FullId, id);
    return TextOf(m_FullId);
}

const char* CSession::GetServerBase()
{
    if (m_ServerBase && *m_ServerBase)
        return m_ServerBase;
    char key[kConfigValueSize];
    snprintf(key, sizeof(key), "%s", Util_GetResString(IDS_MESSAGE_BASE_KEY, 0));
    char base[kServerBaseSize];
    if (!Util_ReadDefaultString(key, "", base, sizeof(base)))
        Config_GetString(base, sizeof(base), "Server", "Message", Util_GetResString(IDS_DEFAULT_MESSAGE_BASE, 0));
    Util_SetString(&m_ServerBase, base);
    return TextOf(m_ServerBase);
}

const char* CSession::SetServerBase(const char* base)
{
    if (base && *base)
        Util_SetString(&m_ServerBase, base);
    return TextOf(m_ServerBase);
}

const char* CSession::GetNickName() const
{
    return TextOf(m_NickName);
}

int CSession::SetNickName(const char* name)
{
    Util_SetString(&m_NickName, TextOf(name));
    return 1;
}

int CSession::SetLoginId(const char* id)
{
    Util_SetString(&m_LoginId, TextOf(id));
    free(m_FullId);
    m_FullId = nullptr;
    return 1;
}

int CSession::SetCredentials(const char* authId, const char* password)
{
    Util_SetString(&m_AuthId, TextOf(authId));
    Util_SetString(&m_Password, TextOf(password));
    return 1;
}

int CSession::ClearCredentials()
{
    return SetCredentials("", "");
}

const char* CSession::GetPassword() const
{
    return TextOf(m_Password);
}

const char* CSession::GetLocalUrl() const
{
    return TextOf(m_LocalUrl);
}

const char* CSession::GetLocalAddress() const
{
    return TextOf(m_LocalAddress);
}

int CSession::SetLocalAddress(const char* address)
{
    char url[kFullIdSize];
    snprintf(url, sizeof(url), "http://%s:%d", TextOf(address), m_LocalPort);
    Util_SetString(&m_LocalUrl, url);
    Util_SetString(&m_LocalAddress, TextOf(address));
    return 1;
}

int CSession::GetPrivateIpFlag() const
{
    return Session_IsProxyInUse() ? -1 : m_IsPrivateIp;
}

int CSession::SetOnlineState(int code, int notify)
{
    m_OnlineState = code == -1 ? 1 : code;
    // A custom state means "online with it": any other choice drops it.
    if (code != 1 && m_LoginResult)
        Presence_SetUserDefined(m_LoginResult, "State", "");
    // What survives the session: the own picture, colour and state.
    std::string kept;
    for (const char* key : {"Char", "StateClr", "State"}) {
        std::string value;
        Presence_GetUserDefined(m_LoginResult, key, &value);
        if (value.empty())
            continue;
        if (!kept.empty())
            kept += "&";
        kept += std::string(key) + ":" + value;
    }
    if (kept.size() > kUserDefinedMax - 1)
        kept.resize(kUserDefinedMax - 1);
    if (!kept.empty())
        RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1), "UserDefined", kept.c_str());
    if (notify) {
        if (HWND main = Main_GetWindow()) {
            PostMessageA(main, WM_PRESENCECOMMAND, kPresenceUploadStatus, 0);
            PostMessageA(main, WM_PRESENCECOMMAND, kPresenceAskWatchers, 0);
        }
    }
    if (g_ShowOwnStatus)
        g_ShowOwnStatus(m_OnlineState);
    return 1;
}

const char* CSession::GetLoginProperty(const char* name) const
{
    return m_LoginResult ? RDF_GetProperty(m_LoginResult, name) : nullptr;
}

int CSession::HandleLoginResult(RDF_Resource reply)
{
    if (!reply) {
        m_LoginResult = nullptr;
        return 0;
    }
    if (Config_IsOwnEdition()) {
        m_LoginResult = RDF_GetResource(RDFLib_GetDB(), "http://KeloAuthResult", 1);
        const int result = Login_ApplySessionKey(m_LoginResult, reply);
        if (result != 1)
            return result;
    } else {
        m_LoginResult = reply;
        if (Config_IsTalvoEdition()) {
            if (!OpenSealedNames(reply))
                return 0;
        } else {
            const char* nickName = RDF_GetProperty(reply, "NickName");
            if (nickName && *nickName)
                SetNickName(nickName);
        }
    }
    return StartPeerServer();
}

int CSession::OpenSealedNames(RDF_Resource reply)
{
    for (const char* name : {"RealName", "NickName", "auth"}) {
        const char* sealed = RDF_GetProperty(reply, name);
        if (!sealed || !*sealed)
            continue;
        char plain[kXecurePlainSize];
        if (!Login_XecureDecrypt(sealed, plain))
            return 0;
        RDF_SetProperty(reply, name, plain);
        if (!strcmp(name, "NickName"))
            SetNickName(plain);
    }
    return 1;
}

int CSession::StartPeerServer()
{
    if (m_LocalPort && g_PeerServer.Stop)
        g_PeerServer.Stop();
    char section[kConfigValueSize];
    snprintf(section, sizeof(section), "%s", Util_GetResString(IDS_PEER_PORT_SECTION, 0));
    const int wanted = Util_ReadIniInt(section, Util_GetResString(IDS_PEER_PORT_KEY, 0), kDefaultPeerPort);
    const int port = g_PeerServer.Start ? g_PeerServer.Start(wanted, Util_GetUserFolderShort()) : 0;
    if (!port) {
        m_LocalPort = 0;
        Util_InfoBox(nullptr, IDS_PEER_SERVER_FAILED);
        if (g_PeerServer.ShutDown)
            g_PeerServer.ShutDown();
        return 0;
    }
    m_LocalPort = port;
    char url[kFullIdSize];
    snprintf(url, sizeof(url), "http://%s:%d", GetLocalAddress(), port);
    Util_SetString(&m_LocalUrl, url);
    return 1;
}

int CSession::ApplyLoginInfo(RDF_Resource result)
{
    const char* loginTime = RDF_GetProperty(result, "LoginTime");
    m_LoginTime = loginTime ? atoi(loginTime) : 0;
    char* site = Util_GetUrlSite(RDF_GetResourceId(result));
    SetServerBase(site);
    free(site);
    const char* privateIp = RDF_GetProperty(result, "IsPrivateIP");
    if (privateIp)
        m_IsPrivateIp = atoi(privateIp);
    return 1;
}

namespace {

const char* ReadLoginId(void)
{
    return g_Session.GetLoginId();
}

const char* ReadFullId(void)
{
    return g_Session.GetFullId();
}

const char* ReadNickName(void)
{
    return g_Session.GetNickName();
}

const char* ReadPassword(void)
{
    return g_Session.GetPassword();
}

const char* ReadLocalAddress(void)
{
    return g_Session.GetLocalAddress();
}

int WriteServerBase(const char* base)
{
    g_Session.SetServerBase(base);
    return 1;
}

}  // namespace

void Session_Install(void)
{
    SESSIONLINK link = {ReadLoginId, ReadFullId, ReadNickName, ReadPassword, ReadLocalAddress, WriteServerBase};
    SessionLink_Install(&link);
}

void Session_SetOwnStatusDisplay(SESSIONSHOWSTATUSPROC show)
{
    g_ShowOwnStatus = show;
}

void Session_SetPeerServer(const SESSIONPEERSERVER* server)
{
    g_PeerServer = server ? *server : SESSIONPEERSERVER();
}
