// Session keys: the sealed session text of a login reply and the check that
// every later request carries a live session. A request proves itself with
// two cookie items the client keeps from that text: TM_TOKEN, a random
// token bound to one user until logout, and TM_SESSION, a fresh time key.
// Pure computation; randomness comes from the caller.
#pragma once

#include "UserStore.h"

#include <cstddef>
#include <map>
#include <string>

typedef int (*RANDOMPROC)(unsigned char* bytes, size_t count);

class CSessionKeys {
  public:
    void Setup(const std::string& secret, RANDOMPROC random);

    // The sealed session text of a good login for the user; a new login
    // ends the user's previous session. "" when no random bytes came.
    std::string IssueSession(const CUser& user, const std::string& serverHost, unsigned int now);
    // The sealed text of a login refused for its id or password.
    std::string SealRefusal();

    // 1 with the user's full id when the cookie holds a live token and a
    // time key within the accepted window around now; 0 otherwise.
    int Check(const std::string& cookie, unsigned int now, std::string* userId) const;
    void End(const std::string& userId);

  private:
    std::string Seal(int purpose, const std::string& payload);

    std::string m_Secret;
    RANDOMPROC m_Random = nullptr;
    std::map<std::string, std::string> m_Tokens;  // token -> full id
};

// How far a request's time key may lie from now: the client asks for keys
// 300 seconds ahead of the session clock.
const unsigned int kSessionKeyBefore = 300;
const unsigned int kSessionKeyAfter = 900;
