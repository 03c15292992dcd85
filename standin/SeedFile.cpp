#include "SeedFile.h"

#include "TextCodec.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// The first `count` blank-separated words, and the rest of the line.
bool Words(const std::string& line, size_t count, std::vector<std::string>* words, std::string* rest)
{
    std::istringstream in(line);
    words->clear();
    std::string word;
    while (words->size() < count && in >> word)
        words->push_back(word);
    rest->clear();
    std::getline(in, *rest);
    *rest = Text_Trim(*rest);
    return words->size() == count;
}

CBuddyGroup* GroupOf(CUser* user, const std::string& name)
{
    for (CBuddyGroup& g : user->Groups)
        if (g.Name == name)
            return &g;
    user->Groups.push_back(CBuddyGroup{name, {}});
    return &user->Groups.back();
}

}  // namespace

int Seed_Read(const std::string& text, CUserStore* store, CSeedSettings* settings, int* badLine)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Text_Trim(line));

    store->SetDomain("127.0.0.1");
    std::vector<std::string> w;
    std::string rest;
    // The domain qualifies every id, so it is read before any user.
    for (const std::string& line : lines)
        if (Words(line, 1, &w, &rest) && w[0] == "domain" && !rest.empty())
            store->SetDomain(rest);

    *badLine = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#')
            continue;
        bool good = false;
        if (!Words(line, 1, &w, &rest)) {
            good = false;
        } else if (w[0] == "domain") {
            good = !rest.empty();
        } else if (w[0] == "dummykey") {
            settings->DummyKey = rest;
            good = !rest.empty();
        } else if (w[0] == "user" && Words(line, 3, &w, &rest)) {
            good = store->Add(w[1], w[2], rest.empty() ? w[1] : rest) != nullptr;
            if (good)
                settings->UserIds.push_back(w[1]);
        } else if (w[0] == "profile" && Words(line, 3, &w, &rest)) {
            CUser* user = store->Find(w[1]);
            if (user != nullptr) {
                user->Profile.emplace_back(w[2], rest);
                good = true;
            }
        } else if (w[0] == "private" && Words(line, 3, &w, &rest) && rest.empty()) {
            CUser* user = store->Find(w[1]);
            const long network = strtol(w[2].c_str(), nullptr, 10);
            if (user != nullptr && network > 0 && network < 1000000
                && w[2].find_first_not_of("0123456789") == std::string::npos) {
                user->PrivateNetwork = static_cast<int>(network);
                good = true;
            }
        } else if (w[0] == "chatchannel" && Words(line, 3, &w, &rest)) {
            settings->ChatChannels.push_back(CSeedChannel{w[1], w[2], rest.empty() ? w[1] + "_" + w[2] : rest});
            good = true;
        } else if (w[0] == "stock" && Words(line, 7, &w, &rest) && rest.empty()) {
            CUser* user = store->Find(w[1]);
            const bool interest = w[2] == "interest";
            if (user != nullptr && (interest || w[2] == "portfolio")) {
                CStockEntry entry;
                entry.Interest = interest;
                entry.Group = w[3];
                entry.Code = w[4];
                (interest ? entry.High : entry.Price) = w[5];
                (interest ? entry.Low : entry.Amount) = w[6];
                user->Stocks.push_back(entry);
                good = true;
            }
        } else if (w[0] == "buddy" && Words(line, 4, &w, &rest) && rest.empty()) {
            CUser* owner = store->Find(w[1]);
            if (owner != nullptr && store->Find(w[3]) != nullptr) {
                GroupOf(owner, w[2])->Buddies.push_back(store->Qualify(w[3]));
                good = true;
            }
        }
        if (!good) {
            *badLine = static_cast<int>(n) + 1;
            return 0;
        }
    }
    return 1;
}
