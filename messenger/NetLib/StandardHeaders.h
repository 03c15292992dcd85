// The standard headers and cookie items of every request, and what decides
// which credentials a request may carry. Pure computation.
#pragma once

#include <string>

struct NETHEADERINPUT {
    const char* FullId;
    const char* LoginId;
    const char* UserNumber;
    const char* HomeDomain;
    const char* LoginIdDomain;   // the domain whose users travel by login id
    int OldNumber;
    int UseStoredLogin;
    const char* StoredPassword;
    const char* TargetId;
    const char* EditionName;
    int OwnEdition;
    int TalvoEdition;
    const char* LoginAuth;
    const char* Language;
    const char* LocalAddress;
    const char* PortHeader;
    int LocalPort;
    int PrivateIp;
    const char* SessionCookie;
    int ServiceHost;             // the URL names one of the service's hosts
    int Peer;                    // addressed to a buddy's web server
};

// Appends "name: value" to a header block; nothing for an empty name or
// value, or one that holds a line end. 1 when appended.
int NetReq_AppendHeader(std::string* block, const char* name, const char* value);

// "Basic " and the base64 of "user:password", or of the user alone for a
// null password.
std::string NetReq_BasicAuth(const char* user, const char* password);

// Appends the standard header lines to `headers` and sets the standard
// cookie items in `cookie`. Credentials (the stored password, the session
// and partner cookies) go only to the service's hosts and to peers; the
// password only with the stored-login flag to a service host; the AuthKey
// peer token only to peers.
void NetReq_BuildStandardHeaders(const NETHEADERINPUT& input, std::string* headers, std::string* cookie);
