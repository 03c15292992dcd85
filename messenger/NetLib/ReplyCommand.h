// Which commands carried in a reply ("Command" property) may run: only
// those of replies from the service's own URLs; window messages only to the
// main window from an allow-list of commands that take no pointer, with
// lParam 0; pages only over http and https. Pure computation.
#pragma once

struct RDF_ResourceStruct;

// 1 when the runner may run the resource's command for a reply of that URL.
int NetReq_IsReplyCommandAllowed(const char* replyUrl, RDF_ResourceStruct* resource);
// The same without the reply's origin, for nodes the program already holds
// (banners, notices): 1 when the command is one the rules let run.
int NetReq_IsRdfCommandSafe(RDF_ResourceStruct* resource);

// Hands the resource to the command runner when it is allowed.
void NetReq_RunReplyCommand(const char* replyUrl, RDF_ResourceStruct* resource);
