// What every service handler sees: the request as the stand-in read it, the
// reply it fills, and the stand-in's state. Pure computation.
#pragma once

#include "ChatPlace.h"
#include "ResultList.h"
#include "SeedFile.h"
#include "SessionKeys.h"
#include "UserStore.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct CServiceRequest {
    std::string Method;  // "GET", "POST" or "PUT"
    std::string Path;    // without the query
    std::map<std::string, std::string> Query;    // lower-case names
    std::map<std::string, std::string> Headers;  // lower-case names
    std::string Body;
    std::string RemoteIp;
    std::string User;  // full id, once the session key checked out

    std::string Header(const std::string& lowerName) const
    {
        auto it = Headers.find(lowerName);
        return it == Headers.end() ? std::string() : it->second;
    }
};

struct CServiceReply {
    int Status = 200;
    std::string ContentType = "text/xml";
    std::string Body;

    void SetList(const std::vector<CResultItem>& items) { Body = Standin_WriteResultList(items); }
};

// A spam report as the service keeps it: who reported whom, the kind
// ("Chat" or "Message") and the base64 texts as they came.
struct CSpamReport {
    std::string Reporter;
    std::vector<std::string> Reported;
    std::string Type;
    std::string Content;
    std::string Reason;
};

// A file a user uploaded, as it came.
struct CUploadedFile {
    std::string Owner;
    std::string Name;
    std::string Bytes;
};

struct CStandinState {
    std::string Host;     // "127.0.0.1:<port>"
    std::string BaseUrl;  // "http://" + Host
    std::string DummyKey;
    std::string ConfigText;     // the served config.ini
    std::string ConfigVersion;  // changes whenever that text does
    CUserStore Users;
    CSessionKeys Keys;
    // Club id -> full ids of its members.
    std::map<std::string, std::set<std::string>> ClubMembers;
    // Full id -> the page the member's browser shows (Sitepal).
    std::map<std::string, std::string> SitepalPages;
    unsigned int (*Clock)(void) = nullptr;  // server time in seconds
    // The chat server's channels and port (0 when none runs).
    std::vector<CSeedChannel> ChatChannels;
    int ChatPort = 0;
    // Where the chat server's users are now; unset while none runs.
    std::function<std::vector<CChatPlace>()> ChatPlaces;
    std::vector<CSpamReport> SpamReports;
    std::vector<CUploadedFile> Uploads;
    // Numbers the stock replies' rows, so that no reply adds to another's.
    unsigned int StockReplies = 0;
    // Status lists check that an online user's web server still answers.
    bool ProbePeers = false;
};

// The headers the services read; the stand-in copies only these.
extern const char* const kServiceHeaders[];
