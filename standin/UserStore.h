// The stand-in's users in memory: credentials, names, buddy lists, presence,
// watcher lists and the two message queues. Pure computation.
#pragma once

#include "ResultList.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct CBuddyGroup {
    std::string Name;
    std::vector<std::string> Buddies;  // full ids
};

// One stock a user holds or watches, in one of the user's stock groups.
struct CStockEntry {
    bool Interest = false;  // a watched stock, else a holding
    std::string Group;
    std::string Code;
    std::string High, Low;       // a watched stock's price alarms, "0" for none
    std::string Price, Amount;   // a holding's average buy price and amount
    std::string Date;            // a holding's last trade, "YYYYMMDD"
};

struct CUser {
    std::string Id;  // full id, as the seed names it qualified
    std::string Password;
    std::string NickName;
    // Further profile properties ("RealName", "Gender", ...) as the
    // profile service sends them.
    std::vector<std::pair<std::string, std::string>> Profile;
    std::vector<CBuddyGroup> Groups;  // the seeded buddy list
    std::string BuddyList;            // the last uploaded document, "" before
    std::string Status = "Offline";
    std::string UserDefined;
    std::string RedirCS;
    std::string Url;               // the user's own web server while online
    // The private network the user sits behind, 0 for a public address:
    // what the login and the status lists tell as "IsPrivateIP".
    int PrivateNetwork = 0;
    std::set<std::string> Watched;  // lower-case ids of the last watcher upload
    std::vector<CResultItem> RelayQueue;
    std::vector<CResultItem> OfflineQueue;
    // The last online-search registration ("Name:value" lines, names lower
    // case); empty while the user takes no part.
    std::map<std::string, std::string> OnlineOptions;
    std::vector<CStockEntry> Stocks;
};

class CUserStore {
  public:
    void SetDomain(const std::string& domain) { m_Domain = domain; }
    const std::string& Domain() const { return m_Domain; }

    // An id without '@' gets the home domain.
    std::string Qualify(const std::string& id) const;

    // Null when the id names nobody; ids compare case-blind.
    CUser* Find(const std::string& id);
    // Adds (or replaces) a user; the id is qualified.
    CUser* Add(const std::string& id, const std::string& password, const std::string& nickName);

    // Every user, in the order of their lower-case ids.
    std::vector<const CUser*> All() const;

    // Users whose watcher upload holds the id.
    std::vector<const CUser*> WatchersOf(const std::string& id) const;

  private:
    std::string m_Domain;
    std::map<std::string, CUser> m_Users;  // by lower-case full id
};
