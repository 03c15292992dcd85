// Which service answers which URL, and the session gate in front of them.
#include "Services.h"

#include "TextCodec.h"

const char* const kServiceHeaders[] = {"cookie", "idlist", "qpnlist", "operation", "toid",
                                       "localport", "targetqpn", "authorization", "targeturl", "opid",
                                       "opnickname", "oprealname", "opdomain", "opage", "opgender",
                                       "opoccupation", "opregion", "authkey", nullptr};

namespace {

enum { kGet = 1, kPost = 2, kPut = 4 };

struct CRoute {
    const char* Path;
    int Methods;
    bool NeedsSession;
    SERVICEPROC Handler;
};

// Before login only the configuration and the authentication are open.
const CRoute kRoutes[] = {
    {"/CheckConfig", kGet, false, Svc_CheckConfig},
    {"/config.ini", kGet, false, Svc_ConfigIni},
    {"/CheckVersion", kGet, false, Svc_EmptyList},
    {"/AuthUser", kGet, false, Svc_AuthUser},
    {"/Login", kGet | kPost, true, Svc_Login},
    {"/Logout", kGet | kPost, true, Svc_Logout},
    {"/MyProfile", kGet, true, Svc_MyProfile},
    // Another user's profile: the guest account of the numeric-id domain
    // reads it without a session.
    {"/Profile", kGet, false, Svc_UserProfile},
    {"/Resource", kGet, true, Svc_GetBuddyList},
    {"/Resource", kPost | kPut, true, Svc_PutBuddyList},
    {"/WatcherList", kGet | kPost, true, Svc_WatcherList},
    {"/Status", kGet, true, Svc_StatusList},
    {"/Status", kPost, true, Svc_SetStatus},
    {"/StatusEx", kGet, true, Svc_StatusListEx},
    {"/Message", kGet, true, Svc_PollMessages},
    {"/Message", kPost | kPut, true, Svc_RelayMessage},
    {"/SystemMessage", kPost | kPut, true, Svc_RelayMessage},
    {"/OfflineMessage", kPost | kPut, true, Svc_OfflineMessage},
    {"/SpamReport", kPost, true, Svc_SpamReport},
    {"/Upload", kPost, true, Svc_Upload},
    {"/MyChannel", kGet, true, Svc_MyChannel},
    {"/CheckNotice", kGet | kPost, true, Svc_CheckNotice},
    // The new-mail check at the mail server the session names (TM_SERVER,
    // this stand-in), and the main window's banner list.
    {"/Mail-bin/nimb_newmail.cgi", kGet, true, Svc_EmptyList},
    {"/MainBanner", kGet, true, Svc_MainBanner},
    {"/TickerNews", kGet, true, Svc_TickerNews},
    {"/RoomPane", kGet, true, Svc_RoomPane},
    {"/SearchIndex", kGet, true, Svc_SearchIndex},
    {"/Log", kGet | kPost, true, Svc_EmptyList},
    // A note for a user's mailbox: taken, nothing is mailed.
    {"/Mail", kPost, true, Svc_EmptyList},
    {"/Club", kPost, true, Svc_ClubMember},
    {"/Icon", kGet, false, Svc_Icon},
    {"/OnlineSearch", kGet | kPost, true, Svc_OnlineSearch},
    {"/OfflineSearch", kGet, true, Svc_OfflineSearch},
    {"/ChatSearch", kGet, true, Svc_ChatSearch},
    {"/ChatViewerList", kGet, true, Svc_ChatViewerList},
    {"/ChatRoom", kGet, true, Svc_ChatRoom},
    {"/CondiBuddy", kGet, true, Svc_CondiBuddy},
    {"/MatchBuddy", kGet, true, Svc_MatchBuddy},
    {"/sitepal", kGet | kPost, true, Svc_Sitepal},
    {"/SitepalIntro", kGet, true, Svc_SitepalIntro},
    {"/SitepalSite", kGet, false, Svc_EmptyList},
    {"/StockGroup", kGet, true, Svc_StockGroups},
    {"/MyStock", kGet, true, Svc_MyStock},
    {"/MyQuote", kGet, true, Svc_MyQuote},
    {"/StockSync", kGet, true, Svc_StockSync},
    {"/QuoteSync", kGet, true, Svc_QuoteSync},
    {"/StockCode", kGet, true, Svc_StockCode},
    {"/MyStockInfo", kGet, true, Svc_MyStockInfo},
    {"/MyQuoteInfo", kGet, true, Svc_MyQuoteInfo},
    {"/StockIndex", kGet, true, Svc_StockIndex},
    {"/StockNews", kGet, true, Svc_StockNews},
    // Where the chat server is: open, as the chat channels are.
    {"/ChatWaitRoom", kGet, false, Svc_ChatWaitRooms},
    {"/ChatChannels", kGet, false, Svc_ChatChannels},
    // An uploaded picture that a whiteboard page takes as its background.
    {"/whiteboard/background.jpg", kGet, false, Svc_BoardImage},
    {"/whiteboard/background.gif", kGet, false, Svc_BoardGif},
};

int MethodBit(const std::string& method)
{
    if (method == "GET")
        return kGet;
    if (method == "POST")
        return kPost;
    return method == "PUT" ? kPut : 0;
}

}  // namespace

void Standin_Serve(CStandinState* state, CServiceRequest* request, CServiceReply* reply)
{
    const CRoute* found = nullptr;
    bool pathKnown = false;
    for (const CRoute& route : kRoutes) {
        if (!Text_EqualNoCase(route.Path, request->Path))
            continue;
        pathKnown = true;
        if (route.Methods & MethodBit(request->Method)) {
            found = &route;
            break;
        }
    }
    if (found == nullptr) {
        reply->Status = pathKnown ? 405 : 404;
        return;
    }
    request->User.clear();
    if (found->NeedsSession) {
        const std::string user = Standin_SessionUser(state, *request);
        if (user.empty()) {
            reply->Status = 401;
            return;
        }
        request->User = user;
    }
    found->Handler(state, *request, reply);
}

std::string Standin_SessionUser(CStandinState* state, const CServiceRequest& request)
{
    std::string user;
    if (!state->Keys.Check(request.Header("cookie"), state->Clock(), &user) || state->Users.Find(user) == nullptr)
        return std::string();
    return user;
}
