// The rules of contact records that need neither the store nor the
// session: status words, display styles and reachability. Pure computation.
#pragma once

#include <cstddef>
#include <string>

// The status a parse gives: the code and the status text to keep.
struct ContactStatusWord {
    int Status;
    std::string Text;
};

// "Status" (null when missing) of a user that has a non-empty url.
ContactStatusWord Contact_StatusFromWord(const char* status);
// "pmtp" becomes "http", "http..." stays, anything else is no URL ("").
std::string Contact_PeerUrl(const char* url);

// The text a display style shows. name is the nickname-or-id, abNick and
// abNotes the address book's nickname and notes (null or empty when none).
std::string Contact_StyledName(int style, const char* name, const char* abNick, const char* abNotes,
                               const char* id);

// Network ids: 0 public, -1 undetermined (also behind a proxy), else the id
// of a private network. URLs are the peer web servers' (null when none).
struct ContactReach {
    int Status;
    bool HasUrl;
    int MyNet;
    int ItsNet;
    const char* MyUrl;
    const char* ItsUrl;
};

bool Contact_StatusIsOnline(int status);
bool Contact_UrlsSamePrefix(const char* myUrl, const char* itsUrl);
bool Contact_ReachIsReachable(const ContactReach& reach, int requireOnline);
bool Contact_ReachCanConnect(const ContactReach& reach);
bool Contact_ReachCanReachMe(const ContactReach& reach);
bool Contact_NetReachable(int myNet, int itsNet);
