// The one login session of a run: who is logged in, the credentials that
// requests carry, the message server base, the own address and the port of
// the peer web server, the login reply and the own presence code.
#pragma once

#include "rdf.h"

#include <cstddef>

// The peer web server (HttpSvr_Start, HttpSvr_Stop): starts on the port
// with the folder as its root and returns the port in use, 0 when it
// cannot start; stops again.
typedef int (*PEERSERVERSTARTPROC)(int port, const char* root);
typedef int (*PEERSERVERSTOPPROC)(void);
// Ends the run after the peer server could not start.
typedef void (*SESSIONSHUTDOWNPROC)(void);

// Shows the own status index on the main window and in the tray.
typedef int (*SESSIONSHOWSTATUSPROC)(int statusIndex);

struct SESSIONPEERSERVER {
    PEERSERVERSTARTPROC Start;
    PEERSERVERSTOPPROC Stop;
    SESSIONSHUTDOWNPROC ShutDown;
};

class CSession {
public:
    CSession();
    virtual ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    // Every text reader gives "" for an unset text, never null.
    virtual const char* GetAuthId() const;
    virtual const char* GetLoginId() const;
    // The login id qualified with the home domain, kept until it changes.
    virtual const char* GetFullId();
    // The message server base, from the settings until the login sets it.
    virtual const char* GetServerBase();
    // Takes a non-empty text; returns the base kept.
    virtual const char* SetServerBase(const char* base);
    virtual const char* GetNickName() const;

    int SetNickName(const char* name);
    int SetLoginId(const char* id);
    // The login dialog's typed id and the form-encoded password.
    int SetCredentials(const char* authId, const char* password);
    // At logout.
    int ClearCredentials();
    const char* GetPassword() const;
    // The user number that headers and tokens carry. The service knows a
    // user by the id the user authenticated with, so that is the number; the
    // session keeps no older number, so no "OldQPN" is ever sent.
    const char* GetUserNumber() const { return GetAuthId(); }

    const char* GetLocalUrl() const;
    const char* GetLocalAddress() const;
    int GetLocalPort() const { return m_LocalPort; }
    // The address of a finished connection, while the own URL is unknown.
    int SetLocalAddress(const char* address);
    // -1 while requests go through a proxy, else "IsPrivateIP" of the login.
    int GetPrivateIpFlag() const;

    int GetOnlineState() const { return m_OnlineState; }
    // -1 is kept as 1 (online); any code but 1 drops the custom state.
    // With `notify` the status goes out to the servers and the watchers.
    // The display follows in every case.
    int SetOnlineState(int code, int notify = 0);
    int GetLoginTime() const { return m_LoginTime; }
    int GetBuddyListReceived() const { return m_BuddyListReceived; }
    void SetBuddyListReceived(int received) { m_BuddyListReceived = received ? 1 : 0; }

    RDF_Resource GetLoginResult() const { return m_LoginResult; }
    // A property of the login reply, or null before login.
    const char* GetLoginProperty(const char* name) const;

    // The authentication reply: 1 success, 0 failure, any other value the
    // number of a text to show.
    int HandleLoginResult(RDF_Resource reply);
    // The first result of the login reply.
    int ApplyLoginInfo(RDF_Resource result);

private:
    // REZUVER replies carry their names sealed by XecureWeb; 0 when one
    // cannot be opened.
    int OpenSealedNames(RDF_Resource reply);
    int StartPeerServer();

    char* m_ServerBase;
    char* m_AuthId;
    char* m_NickName;
    char* m_Password;
    char* m_LocalUrl;
    char* m_LocalAddress;
    char* m_LoginId;
    char* m_FullId;
    int m_IsPrivateIp;
    int m_LocalPort;
    RDF_Resource m_LoginResult;
    int m_OnlineState;
    int m_LoginTime;
    int m_BuddyListReceived;
};

// The session of the run.
extern CSession g_Session;

// Lets the utilities read g_Session (SessionLink.h).
void Session_Install(void);
// The peer web server and the shut-down the login starts. The server's
// library builds on this one, so start-up hands them in; until then the
// peer server counts as not starting.
void Session_SetPeerServer(const SESSIONPEERSERVER* server);
// The main window shows the status; until it is installed nothing shows.
void Session_SetOwnStatusDisplay(SESSIONSHOWSTATUSPROC show);
