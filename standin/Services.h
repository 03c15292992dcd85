// The service groups the stand-in plays, each one handler per URL.
#pragma once

#include "ServiceContext.h"

typedef void (*SERVICEPROC)(CStandinState* state, const CServiceRequest& request, CServiceReply* reply);

// Configuration (open before login).
void Svc_CheckConfig(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_ConfigIni(CStandinState*, const CServiceRequest&, CServiceReply*);

// Authentication, login, logout and the own profile.
void Svc_AuthUser(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_Login(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_Logout(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyProfile(CStandinState*, const CServiceRequest&, CServiceReply*);
// Another user's profile: by header "TargetQPN" with a seeded user's
// credentials in "Authorization" (the guest of the numeric-id domain), or
// by query item "id" (the local part of the id).
void Svc_UserProfile(CStandinState*, const CServiceRequest&, CServiceReply*);

// Buddy lists and watcher lists.
void Svc_GetBuddyList(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_PutBuddyList(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_WatcherList(CStandinState*, const CServiceRequest&, CServiceReply*);

// Presence.
void Svc_StatusList(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_StatusListEx(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_SetStatus(CStandinState*, const CServiceRequest&, CServiceReply*);
// The address of the user's own web server from the request, "" without a
// usable port.
std::string Svc_PeerUrl(const CServiceRequest& request);

// Server messages: the poll, the system-message relay, offline messages.
void Svc_PollMessages(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_RelayMessage(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_OfflineMessage(CStandinState*, const CServiceRequest&, CServiceReply*);

// A spam report by the session user ("From:", "Reason:" and the other
// lines of the client's report): 400 without a reported user or a reason,
// or when the caller names himself; 404 for an unknown user. Kept, and
// each reported user gets the service's notice.
void Svc_SpamReport(CStandinState*, const CServiceRequest&, CServiceReply*);

// A temporary upload by the session user ("/Upload?name=<file name>", the
// file's bytes as the body): 400 without a plain file name. The reply is
// the address the file is kept under, as text.
void Svc_Upload(CStandinState*, const CServiceRequest&, CServiceReply*);

// Version check, channel list, notices, advertisement log, new-mail check,
// banners: an empty list.
void Svc_EmptyList(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MainBanner(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_TickerNews(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_RoomPane(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_SearchIndex(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_CheckNotice(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyChannel(CStandinState*, const CServiceRequest&, CServiceReply*);

// Club membership: "ADD" joins, "DELETE" leaves the club of "/Club?id=".
void Svc_ClubMember(CStandinState*, const CServiceRequest&, CServiceReply*);
// The icons that tree items name by URL: "/Icon?name=star" or "club".
void Svc_Icon(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_BoardImage(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_BoardGif(CStandinState*, const CServiceRequest&, CServiceReply*);

// Search (search/SvcSearch.cpp): the indexed search by "Op..." headers, or
// with an "Operation" header the online-search registration; the profile
// search by query; the chat-user search, which tells where a user in the
// chat server's rooms or waiting rooms is; the users of one of its rooms;
// the condition and match folders of the users registered for the online
// search.
void Svc_OnlineSearch(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_OfflineSearch(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_ChatSearch(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_ChatViewerList(CStandinState*, const CServiceRequest&, CServiceReply*);
// The description a room link names: one result whose "url" enters the
// room. 400 without a room id, 401 without a session.
void Svc_ChatRoom(CStandinState*, const CServiceRequest&, CServiceReply*);
// A room's information, asked at its "infoqueryurl" with "roomid" and
// "svc=roominfo" by a logged-in user: title, member limit and count, kind
// and the members. 400 without a room id, 401 without a session.
void Svc_ChatRoomInfo(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_CondiBuddy(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MatchBuddy(CStandinState*, const CServiceRequest&, CServiceReply*);

// Sitepal: pages reported and left, the members on a page's host, the
// introduction before any page, and the site page (an empty list).
void Svc_Sitepal(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_SitepalIntro(CStandinState*, const CServiceRequest&, CServiceReply*);

// Stocks (stock/SvcStock.cpp): the user's groups, the quote lists of the
// holdings and of the watched stocks, and the index and news trees. The
// lists answer 403 unless the query item "id" names the caller.
void Svc_StockGroups(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyStock(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyQuote(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_StockIndex(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_StockNews(CStandinState*, const CServiceRequest&, CServiceReply*);
// The stock windows (stock/SvcStockWindows.cpp): the code search (query
// items "Initial" or "userkey", and "Place"), and the watched stocks and
// holdings of a group as rows ("/MyQuoteInfo", "/MyStockInfo").
void Svc_StockCode(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyStockInfo(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_MyQuoteInfo(CStandinState*, const CServiceRequest&, CServiceReply*);
// The changes (stock/SvcStockSync.cpp): "/StockSync" records purchases,
// deletions and sales of holdings (Command 0, 1, 2) and alarm changes (5);
// "/QuoteSync" adds, deletes and changes watched stocks (3, 4, 5). Both
// answer 403 unless "id" names the caller, 400 for another command.
void Svc_StockSync(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_QuoteSync(CStandinState*, const CServiceRequest&, CServiceReply*);

// The chat server's waiting rooms, one "PWaitRoom" entry per channel (query
// items "servid" and "catid" choose one), and the channel lists the waiting
// room asks for (query item "servid"). Empty while no chat server runs.
// With "svc=roominfo" the channel list answers for a room (Svc_ChatRoomInfo).
void Svc_ChatWaitRooms(CStandinState*, const CServiceRequest&, CServiceReply*);
void Svc_ChatChannels(CStandinState*, const CServiceRequest&, CServiceReply*);

// Routes the request: 404 for an unknown path, 405 for a method the path
// does not take, 401 when a path that needs a session has none.
void Standin_Serve(CStandinState* state, CServiceRequest* request, CServiceReply* reply);
// The full id of the request's session, "" when its cookie names none.
std::string Standin_SessionUser(CStandinState* state, const CServiceRequest& request);
