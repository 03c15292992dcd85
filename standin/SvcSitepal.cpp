// Sitepal: who of the members is on which page. A member reports a page
// ("Operation: Add", body "TargetURL:<url>") and leaving it ("Operation:
// Delete", body "SourceURL:<url>" and the hits); a GET with the header
// "TargetURL" lists the other members on that page's host.
#include "Services.h"

namespace {

// The host of a page address, "" for none.
std::string HostOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return std::string();
    const size_t start = scheme + 3;
    return url.substr(start, url.find_first_of("/:?#", start) - start);
}

// The value after "<name>:" on the body's first line.
std::string BodyValue(const std::string& body, const std::string& name)
{
    if (body.compare(0, name.size() + 1, name + ":") != 0)
        return std::string();
    const std::string rest = body.substr(name.size() + 1);
    return rest.substr(0, rest.find_first_of("\r\n"));
}

CResultItem MemberList(CStandinState* state, const std::string& self, const std::string& page)
{
    CResultItem list;
    list.Href = "QP:SitepalList";
    list.IsContainer = true;
    list.Add("url", page);
    const std::string host = HostOf(page);
    for (const auto& entry : state->SitepalPages) {
        if (entry.first == self || host.empty() || HostOf(entry.second) != host)
            continue;
        const CUser* user = state->Users.Find(entry.first);
        CResultItem member;
        member.Href = "pmtp:///" + entry.first;
        member.Add("name", user ? user->NickName : entry.first);
        list.Children.push_back(member);
    }
    return list;
}

} // namespace

void Svc_Sitepal(CStandinState* state, const CServiceRequest& request, CServiceReply* reply)
{
    const std::string operation = request.Header("operation");
    if (request.Method == "GET") {
        const std::string page = request.Header("targeturl");
        if (page.empty()) {
            reply->Status = 400;
            return;
        }
        reply->SetList({MemberList(state, request.User, page)});
        return;
    }
    if (operation == "Add") {
        const std::string page = BodyValue(request.Body, "TargetURL");
        if (page.empty()) {
            reply->Status = 400;
            return;
        }
        state->SitepalPages[request.User] = page;
        reply->SetList({});
        return;
    }
    if (operation == "Delete") {
        const std::string page = BodyValue(request.Body, "SourceURL");
        auto it = state->SitepalPages.find(request.User);
        if (it != state->SitepalPages.end() && HostOf(it->second) == HostOf(page))
            state->SitepalPages.erase(it);
        reply->SetList({});
        return;
    }
    reply->Status = 400;
}

void Svc_SitepalIntro(CStandinState* state, const CServiceRequest&, CServiceReply* reply)
{
    CResultItem intro;
    intro.Href = "QP:SitepalIntro";
    intro.IsContainer = true;
    CResultItem line;
    line.Href = state->BaseUrl + "/SitepalSite";
    // "Browse the web to meet the members on the same site", code page 949.
    line.Add("name", "\xC0\xA5\xBF\xA1\xBC\xAD \xB0\xB0\xC0\xBA \xBB\xE7\xC0\xCC\xC6\xAE\xC0\xC7 "
                     "\xC4\xA3\xB1\xB8\xB8\xA6 \xB8\xB8\xB3\xAA\xBC\xBC\xBF\xE4");
    intro.Children.push_back(line);
    reply->SetList({intro});
}
