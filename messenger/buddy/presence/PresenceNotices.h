// Presence notices out (to buddies directly or through the relay) and in
// (a buddy's notice, a status list), and the small operations on a listed
// user's resource.
#pragma once

#include "rdf.h"

// The MsgParam text id of an own status index, 0 for none.
unsigned Presence_NoticeOfStatus(int statusIndex);

int Presence_NotifyBuddy(unsigned msgParamId, unsigned contentId, RDF_Resource buddy, int noRelay);
int Presence_NotifyList(unsigned msgParamId, unsigned contentId, RDF_Resource list, int noRelay);
// The own status to one buddy or to every buddy below a container; only
// to directly reachable buddies.
int Presence_BroadcastStatus(RDF_Resource resource);
int Presence_NotifyIdViaRelay(unsigned msgParamId, unsigned contentId, const char* userId);
int Presence_NotifyViaRelay(unsigned msgParamId, unsigned contentId, RDF_Resource buddy);
// The buddy was added to (or removed from) the own list: the notice goes
// straight to a reachable buddy's server, else through the relay.
int Presence_AnnounceListChange(RDF_Resource buddy, int added, int reachable);

// A received "SetInfo" record applied to its sender's resource: 1 when a
// contact was updated. Refused (0) unless the href, "Fromid" and, when
// given, the verified sender name one user.
int Presence_OnStatusMessage(RDF_Resource message);
int Presence_OnStatusMessageFrom(RDF_Resource message, const char* verifiedSender);
int Presence_OnStatusList(RDF_Resource reply);
int Presence_MergeAlias(RDF_Resource listed);
int Presence_MarkOffline(const char* userId);
// A user who just wrote, but whom the buddy list shows offline: the user's
// presence is asked for again (step 40178). 1 when asked.
int Presence_RefreshIfShownOffline(const char* userId);
int Presence_SendNodeList(void);

// Ids per "idList" header of a custom-presence query: a longer list is
// asked in several requests.
const size_t kPresenceIdListLimit = 1000;
