// One HTTP request to a server or a buddy's web server. The sender makes it
// with new, fills it and sends it; the layer deletes it after completion.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

enum {
    kNetModeNormal = 1,  // errors are shown
    kNetModeSilent = 2
};

enum {
    kNetGet = 0,
    kNetPost = 1,
    kNetPut = 3,
    kNetChannel = 4
};

class CNetRequest {
public:
    // The URL is kept as given; Send escapes it when SetUrl has not.
    CNetRequest(const char* url, int streamToOwner);
    virtual ~CNetRequest();
    CNetRequest(const CNetRequest&) = delete;
    CNetRequest& operator=(const CNetRequest&) = delete;

    // Exactly once per sent request. The body is terminated; the content
    // type is never null.
    virtual int OnComplete(int ok, const char* contentType, const char* body, size_t size);
    // Streaming requests only: each chunk as it comes.
    virtual int OnData(const char* chunk, size_t length);
    virtual int OnProgress(size_t done, size_t total);
    // The reply's status line and headers, once, before its first data; ""
    // for replies that are not HTTP.
    virtual void OnReplyHead(const char* head);
    // Forgets the owner window when it is this one; nothing in the base.
    virtual void DropOwner(HWND window);

    int SetUrl(const char* url);
    int SetServiceUrl(int serviceId);
    int AddHeader(const char* name, const char* value);
    int AddHeaderInt(const char* name, int number);
    // A ready "Name: value" line; refused when it holds a line end.
    int AddHeaderLine(const char* line);
    int AddCookie(const char* item);
    int AddPostData(const void* bytes, size_t length);
    int AddPostText(const char* text);
    int AddPostFile(const char* path);
    int SetBasicAuth(const char* user, const char* password);
    int SetUser(const char* user);
    int SetPassword(const char* password);

    void SetMode(int mode) { m_Mode = mode; }
    void SetMethod(int method) { m_Method = method; }
    void SetTargetId(const char* id) { m_TargetId = id ? id : ""; }
    void SetTargetName(const char* name) { m_TargetName = name ? name : ""; }
    void SetFallback(int fallback) { m_Fallback = fallback ? 1 : 0; }
    void SetNoStandardHeaders(int flag) { m_NoStandardHeaders = flag ? 1 : 0; }
    // The request goes to the service although it names a buddy (the relay,
    // the offline queue): it carries no peer token.
    void SetToService(int flag) { m_ToService = flag ? 1 : 0; }
    // Only requests the program builds for its own files may read a
    // file:// URL; any other file URL fails without reading.
    void SetLocalFile(int flag) { m_LocalFile = flag ? 1 : 0; }

    // 1 when the request was handed to netlib. Every other outcome has
    // completed the request with failure and deleted it.
    int Send(const char* url = nullptr, const char* user = nullptr, const char* password = nullptr,
             int useStoredLogin = 0);
    int SendToService(int serviceId, const char* user, const char* password);
    // Send with no arguments, its transfer started in a later round of the
    // layer: a burst of requests goes to netlib a few milliseconds' worth
    // at a time, between the thread's other messages, in the order given.
    // The URL and headers are made now (a header batch serves a burst).
    // 1 when the request waits or was handed to netlib; otherwise it has
    // completed with failure and is deleted.
    int SendInRounds();
    // The URL (rewritten and escaped) and the header block that Send would
    // use, for a transfer the caller makes itself; nothing is sent.
    void Prepare(int useStoredLogin, std::string* url, std::string* headers);

    const char* GetUrl() const { return m_Url.c_str(); }
    const char* GetTargetId() const { return m_TargetId.c_str(); }
    const char* GetTargetName() const { return m_TargetName.c_str(); }
    const char* GetHeaders() const { return m_Headers.c_str(); }
    const char* GetCookies() const { return m_Cookies.c_str(); }
    int GetMode() const { return m_Mode; }
    int GetMethod() const { return m_Method; }
    int GetFallback() const { return m_Fallback; }
    int IsStreaming() const { return m_StreamToOwner; }
    // 1 while completing after a transport failure: the body is then the
    // error text for the user, not a reply.
    int IsTransportFailure() const { return m_TransportFailed; }

private:
    friend class CNetStreamListener;
    friend void NetLayer_Resend(CNetRequest* request);
    friend void NetLayer_SendRound(void);

    int Fail();
    // Send's checks and preparation; false when the request cannot go.
    bool PrepareToSend(const char* url, const char* user, const char* password, int useStoredLogin,
                       std::string* headers);
    std::string BuildHeaderBlock(int useStoredLogin) const;
    int StartTransfer(const std::string& headers);

    std::string m_Url;
    std::string m_Headers;
    std::string m_PostBody;
    int m_Mode;
    int m_Method;
    int m_StreamToOwner;
    std::string m_TargetId;
    std::string m_TargetName;
    std::string m_Cookies;
    int m_Fallback;
    int m_NoStandardHeaders;
    int m_ToService;
    std::string m_User;
    std::string m_Password;
    int m_Escaped;
    int m_LocalFile;
    int m_TransportFailed;
};
