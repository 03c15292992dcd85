// Buddy lists (GET and PUT /Resource) and watcher lists.
#include "Services.h"

#include "TextCodec.h"

namespace {

const size_t kMaxBuddyListSize = 256 * 1024;

CResultItem BuddyLeaf(CStandinState* state, const std::string& id)
{
    CResultItem leaf;
    leaf.Href = "pmtp:///" + id;
    const CUser* buddy = state->Users.Find(id);
    leaf.Add("NickName", buddy != nullptr ? buddy->NickName : id).Add("type", "PBuddy");
    return leaf;
}

// The seeded list in the form the client saves its own: the buddy-list
// root holding groups of buddies.
std::string SeededBuddyList(CStandinState* state, const CUser& user)
{
    CResultItem root;
    root.Href = "QP:PBuddyList";
    root.IsContainer = true;
    root.Add("type", "PBuddy");
    int number = 0;
    for (const CBuddyGroup& group : user.Groups) {
        CResultItem folder;
        folder.Href = "QP:PGroup" + std::to_string(++number);
        folder.IsContainer = true;
        folder.Add("name", group.Name).Add("type", "PBuddy");
        for (const std::string& id : group.Buddies)
            folder.Children.push_back(BuddyLeaf(state, id));
        root.Children.push_back(folder);
    }
    return Standin_WriteResultList({root});
}

bool IsListDocument(const std::string& body)
{
    const size_t start = body.find_first_not_of(" \t\r\n");
    return start != std::string::npos && body.compare(start, 9, "<RDF:RDF>") == 0;
}

}  // namespace

void Svc_GetBuddyList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const CUser* user = state->Users.Find(request.User);
    reply->Body = user->BuddyList.empty() ? SeededBuddyList(state, *user) : user->BuddyList;
}

// The client uploads its saved buddy-list file; it is only ever served back
// to the same user.
void Svc_PutBuddyList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    if (request.Body.size() > kMaxBuddyListSize || !IsListDocument(request.Body)) {
        reply->Status = 400;
        return;
    }
    state->Users.Find(request.User)->BuddyList = request.Body;
    reply->SetList({});
}

// With "Operation: Set" or "Add" the body "idList:<ids>" replaces or
// extends the ids the user's status goes to; without it the reply lists the
// users whose uploads name this user, who want to hear of its status.
void Svc_WatcherList(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    CUser* user = state->Users.Find(request.User);
    const std::string operation = request.Header("operation");
    if (operation.empty()) {
        std::vector<CResultItem> watchers;
        for (const CUser* watcher : state->Users.WatchersOf(user->Id))
            watchers.push_back(BuddyLeaf(state, watcher->Id));
        reply->SetList(watchers);
        return;
    }
    const bool replace = Text_EqualNoCase(operation, "Set");
    if (!replace && !Text_EqualNoCase(operation, "Add")) {
        reply->Status = 400;
        return;
    }
    const std::map<std::string, std::string> lines = Text_ParseColonLines(request.Body);
    const auto list = lines.find("idlist");
    if (replace)
        user->Watched.clear();
    if (list != lines.end())
        for (const std::string& id : Text_SplitIds(list->second))
            user->Watched.insert(Text_Lower(state->Users.Qualify(id)));
    reply->SetList({});
}
