// netlib: asynchronous HTTP client with a small POP3 mailbox check.
//
// Use: register the network service class for "netlib.dll"
// (nsRepository::RegisterFactory with NS_NETSERVICE_CID), call
// NS_InitINetService on the user-interface thread, make a URL object with
// NS_NewURL, optionally give it post data (nsIPostToServer) before Open,
// Open it with a stream listener, and set the request headers and method
// (nsIConnectionInfo) before control returns to the message loop: the
// transfer starts from the library's hidden window on the next message.
//
// Every notification reaches the listener on the thread that called
// NS_InitINetService, from its message loop, never from inside Open.
// A transfer that was opened ends with exactly one OnStopBinding, unless
// it is cancelled (nsIURL::Cancel): after Cancel nothing more is delivered.
// Until the end the library keeps references on the URL object, the
// listener and the container, and drops them after OnStopBinding.
//
// Schemes:
//  - http://host[:port]/path?query: no automatic redirects (a 302 is
//    reported as it is), any status code is reported as it is, request
//    headers of any size, reply bodies capped (SetMaxBodySize).
//  - file:///C:/path or file://C:/path: read only when the caller marked
//    the URL with SetLoadAttribs(NS_LOAD_LOCAL_FILE) before Open, which it
//    does only for URLs it built itself; any other file URL (one taken from
//    a reply, say) ends with NS_ERROR_ACCESS_DENIED and reads nothing.
//    Status 200 and an empty content type when the file was read.
//  - pop3://user:password@host[:port]: user and password percent-decoded
//    (one holding a control character once decoded ends with
//    NS_ERROR_POP3_LOGIN before any connection); the user may hold an '@'
//    of its own, the host follows the last one; never through the proxy. Logs in (USER, PASS), reads the
//    mailbox (STAT, LIST, UIDL when offered) and quits. The reply body,
//    content type "text/xml", is a ResultList document:
//        <RDF:RDF>
//        <Topic id="ResultList">
//        <child href="mailbox" Count="3" Size="12345" />
//        <child href="msg1" Number="1" Size="4096" UIDL="..." />
//        ...one child per message, UIDL only when the server offers it...
//        </Topic>
//        </RDF:RDF>
//    Attribute values are XML-escaped. Status 200 when the mailbox was
//    read; a refused login ends with NS_ERROR_POP3_LOGIN, any other
//    protocol error with NS_ERROR_POP3_PROTOCOL.
//
// Time-outs (defaults below, per URL with SetTimeouts): connect (until the
// connection is up), idle (no byte moved) and total. An expired time-out
// ends the transfer with NS_ERROR_NET_TIMEOUT.
#pragma once

#include "nsCore.h"

// {3F1BFE70-4D9C-11D2-9E7E-006008BF092E}
#define NS_NETSERVICE_CID \
    { 0x3f1bfe70, 0x4d9c, 0x11d2, { 0x9e, 0x7e, 0x00, 0x60, 0x08, 0xbf, 0x09, 0x2e } }
// {45D234D0-C6C9-11D1-BEA2-00805F8A66DC}
#define NS_ISTREAMLISTENER_IID \
    { 0x45d234d0, 0xc6c9, 0x11d1, { 0xbe, 0xa2, 0x00, 0x80, 0x5f, 0x8a, 0x66, 0xdc } }
// {4F065980-015B-11D2-AA0C-00805F8A7AC4}
#define NS_INETSUPPORT_IID \
    { 0x4f065980, 0x015b, 0x11d2, { 0xaa, 0x0c, 0x00, 0x80, 0x5f, 0x8a, 0x7a, 0xc4 } }
// {EADF7B41-EBC0-11D1-BEAE-00805F8A66DC}
#define NS_IPOSTTOSERVER_IID \
    { 0xeadf7b41, 0xebc0, 0x11d1, { 0xbe, 0xae, 0x00, 0x80, 0x5f, 0x8a, 0x66, 0xdc } }
// {1A0B6FA1-EA25-11D1-BEAE-00805F8A66DC}
#define NS_ICONNECTIONINFO_IID \
    { 0x1a0b6fa1, 0xea25, 0x11d1, { 0xbe, 0xae, 0x00, 0x80, 0x5f, 0x8a, 0x66, 0xdc } }
// The URL and input-stream ids are netlib's own; callers reach those
// interfaces through NS_NewURL and OnDataAvailable.
// {2A1E2B60-4D9C-11D2-9E7E-006008BF092E}
#define NS_IURL_IID \
    { 0x2a1e2b60, 0x4d9c, 0x11d2, { 0x9e, 0x7e, 0x00, 0x60, 0x08, 0xbf, 0x09, 0x2e } }
// {6D8C4B40-4D9C-11D2-9E7E-006008BF092E}
#define NS_IINPUTSTREAM_IID \
    { 0x6d8c4b40, 0x4d9c, 0x11d2, { 0x9e, 0x7e, 0x00, 0x60, 0x08, 0xbf, 0x09, 0x2e } }

// Transfer results given to OnStopBinding besides NS_OK.
#define NS_ERROR_MALFORMED_URI       ((nsresult)0x804B000A)
#define NS_ERROR_CONNECTION_REFUSED  ((nsresult)0x804B000D)
#define NS_ERROR_NET_TIMEOUT         ((nsresult)0x804B000E)
#define NS_ERROR_NET_INTERRUPT       ((nsresult)0x804B0047)
#define NS_ERROR_UNKNOWN_HOST        ((nsresult)0x804B001E)
#define NS_ERROR_BODY_TOO_LARGE      ((nsresult)0x804B0060)
#define NS_ERROR_ACCESS_DENIED       ((nsresult)0x80070005)
#define NS_ERROR_FILE_NOT_FOUND      ((nsresult)0x80520012)
#define NS_ERROR_POP3_LOGIN          ((nsresult)0x804B0061)
#define NS_ERROR_POP3_PROTOCOL       ((nsresult)0x804B0062)

// Request methods (NET_URLRecord::method).
enum {
    NET_GET_METHOD = 0,
    NET_POST_METHOD = 1,
    NET_PUT_METHOD = 3,
    NET_DELETE_METHOD = 4
};

// Load attributes (nsIURL::SetLoadAttribs).
#define NS_LOAD_LOCAL_FILE 0x0001u

// Default time-outs and reply cap.
#define NET_DEFAULT_CONNECT_TIMEOUT_MS 10000u
#define NET_DEFAULT_IDLE_TIMEOUT_MS    20000u
#define NET_DEFAULT_TOTAL_TIMEOUT_MS   300000u
#define NET_DEFAULT_MAX_BODY_SIZE      (16u * 1024u * 1024u)

// Proxy settings (NET_SetProxyServer, NET_SelectProxyStyle). A proxy
// carries http:// requests only.
#define NET_HTTP_PROXY 2
#define NET_PROXY_STYLE_DIRECT 0
#define NET_PROXY_STYLE_MANUAL 1

// The library's record of one transfer, owned by the URL object and valid
// while the caller holds it. The caller sets `method` before the transfer
// starts; the rest is the library's to fill.
struct NET_URLRecord {
    const char* address;     // the URL as made, terminated
    int method;              // NET_GET_METHOD... ; GET by default
    int server_status;       // reply status code; 0 until a reply came
    char local_address[64];  // own end of the connection ("10.0.0.5"), or ""
    // The reply's status line and header lines as received, each ending in
    // CR LF; "" until a reply came and for replies that are not HTTP.
    const char* reply_head;
};

class nsIURL;

// What a transfer reads from: the bytes announced by OnDataAvailable.
class nsIInputStream : public nsISupports {
public:
    virtual nsresult Close() = 0;
    virtual nsresult GetLength(uint32_t* aLength) = 0;
    // Copies up to aCount bytes to aBuf + aOffset.
    virtual nsresult Read(char* aBuf, uint32_t aOffset, uint32_t aCount, uint32_t* aReadCount) = 0;

protected:
    ~nsIInputStream() = default;
};

// Implemented by the caller. Only OnStartBinding, OnProgress,
// OnDataAvailable and OnStopBinding are called, in that order; a listener
// reads all announced bytes within OnDataAvailable.
class nsIStreamListener : public nsISupports {
public:
    // Once, when the reply head arrived; the content type is never null.
    virtual nsresult OnStartBinding(nsIURL* aURL, const char* aContentType) = 0;
    // After each delivery of data; aProgressMax is 0 when the size is unknown.
    virtual nsresult OnProgress(nsIURL* aURL, uint32_t aProgress, uint32_t aProgressMax) = 0;
    virtual nsresult OnStatus(nsIURL* aURL, const nsString& aMsg) = 0;
    // Once at the end: NS_OK when the transfer went through, whatever the
    // status code; a failure code when it did not (no reply, time-out,
    // broken connection, body above the cap, refused login).
    virtual nsresult OnStopBinding(nsIURL* aURL, nsresult aStatus, const nsString& aMsg) = 0;
    virtual nsresult GetBindInfo(nsIURL* aURL, void* aInfo) = 0;
    virtual nsresult OnDataAvailable(nsIURL* aURL, nsIInputStream* aStream, uint32_t aLength) = 0;

protected:
    ~nsIStreamListener() = default;
};

// The container the caller hands to nsIURL::SetContainer; the library
// keeps it referenced while the transfer runs and asks nothing of it.
class nsINetSupport : public nsISupports {
protected:
    ~nsINetSupport() = default;
};

// Post data: header lines (such as the body-length line "Content-length:N"),
// an empty line, then the body. A body-length line must match the body.
// Any other header line goes out with the request.
class nsIPostToServer : public nsISupports {
public:
    // The number of body bytes that will go out.
    virtual nsresult GetPostLength(uint32_t* aLength) = 0;
    // Replaces any post data given before.
    virtual nsresult SendData(const char* aBuffer, uint32_t aLength) = 0;

protected:
    ~nsIPostToServer() = default;
};

class nsIConnectionInfo : public nsISupports {
public:
    // Header lines "Name: value" joined by "\r\n", of any length; the
    // block is copied. A line that is no header fails with
    // NS_ERROR_ILLEGAL_VALUE and leaves the headers as they were.
    virtual nsresult SetRequestHeaders(const char* aHeaders) = 0;
    virtual nsresult GetURLInfo(NET_URLRecord** aRecord) = 0;

protected:
    ~nsIConnectionInfo() = default;
};

// A URL object; QueryInterface also gives nsIPostToServer and
// nsIConnectionInfo. The text getters return the object's own texts
// (never null), valid while it lives.
class nsIURL : public nsISupports {
public:
    virtual nsresult GetSpec(const char** aSpec) = 0;
    virtual nsresult GetProtocol(const char** aProtocol) = 0;
    virtual nsresult GetHost(const char** aHost) = 0;
    virtual nsresult GetPort(uint32_t* aPort) = 0;
    virtual nsresult GetFile(const char** aFile) = 0;
    virtual nsresult GetSearch(const char** aSearch) = 0;
    virtual nsresult GetRef(const char** aRef) = 0;
    // Once per object; NS_ERROR_ALREADY_OPENED after that.
    virtual nsresult Open(nsIStreamListener* aListener) = 0;
    virtual nsresult Cancel() = 0;
    virtual nsresult SetLoadAttribs(uint32_t aAttribs) = 0;
    // Milliseconds; 0 drops that limit. Takes effect at the start.
    virtual nsresult SetTimeouts(uint32_t aConnectMs, uint32_t aIdleMs, uint32_t aTotalMs) = 0;
    // Reply bytes allowed before the transfer ends with
    // NS_ERROR_BODY_TOO_LARGE; 0 lifts the cap.
    virtual nsresult SetMaxBodySize(uint32_t aBytes) = 0;
    virtual nsresult GetLoadAttribs(uint32_t* aAttribs) = 0;
    virtual nsresult SetContainer(nsISupports* aContainer) = 0;

protected:
    ~nsIURL() = default;
};

// Starts the network service on the calling thread (which must run a
// message loop). Calling it again on the same thread does nothing.
extern "C" NETLIB_API nsresult NS_InitINetService();
// Accepts http, file and pop3 URLs; the URL must hold no blank or control
// character. The new object carries one reference for the caller.
extern "C" NETLIB_API nsresult NS_NewURL(nsIURL** aResult, const nsString& aSpec);
// aType NET_HTTP_PROXY with "host:port"; applies to transfers started later.
extern "C" NETLIB_API int NET_SetProxyServer(int aType, const char* aHostPort);
extern "C" NETLIB_API void NET_SelectProxyStyle(int aStyle);
// The library's log lines go to aLog (null: none). Lines never hold a
// path, query, header value or password.
extern "C" NETLIB_API void NS_SetLogFilePtr(void (*aLog)(const char* aText));
