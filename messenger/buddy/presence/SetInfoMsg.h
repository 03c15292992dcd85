// One "SetInfo" presence notice to one recipient: the element a buddy's
// peer web server (or the system-message relay of the buddy's domain)
// takes, and its request.
#pragma once

#include "NoticeLine.h"

#include <string>

// How a notice goes: at once; in rounds of the request layer, as one of a
// burst; or in its recipient's line (a state: in order, the last wins).
enum {
    kNoticeAtOnce,
    kNoticeInRounds,
    kNoticeInLine
};

class CSetInfoMsg {
public:
    // The two ids name texts of the language resources; both clients hold
    // the same texts.
    CSetInfoMsg(const char* id, unsigned msgParamId, unsigned contentId, const char* attach);
    CSetInfoMsg(const CSetInfoMsg&) = delete;
    CSetInfoMsg& operator=(const CSetInfoMsg&) = delete;

    // Directly to the peer URL, or through the relay when it is empty or the
    // message server itself, the way given. 0 for a notice to oneself.
    int Send(const char* peerUrl, int way = kNoticeAtOnce);
    // The request Send would send, not sent; null for a notice to oneself.
    CNoticeRequest* MakeRequest(const char* peerUrl);
    // The element, whole; the relay form carries a href unique in the run.
    std::string BuildElement(bool direct) const;
    bool IsDirect(const char* peerUrl) const;

    // The same notice to another recipient, its texts kept.
    void SetRecipient(const char* id) { m_Id = id ? id : ""; }
    const std::string& GetId() const { return m_Id; }
    const std::string& GetMsgParam() const { return m_MsgParam; }

private:
    std::string ContentText() const;

    std::string m_Id;
    unsigned m_MsgParamId;
    std::string m_MsgParam;
    std::string m_Content;
    std::string m_Attach;
};

// The number of the next relay href: never the same twice in a run, and
// unlikely to meet another sender's in one recipient's poll.
unsigned Presence_NextRelayNumber(void);
