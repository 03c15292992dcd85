// The privacy filter over the settings held in the RDF store: the privacy
// resource (its "Option", "AllowRange" and, as children, the block list),
// the allow list and the buddy list. Read on every call.
#pragma once

struct RDF_ResourceStruct;

// 1 when the user's privacy settings keep the sender (an id, a number or a
// user URL; null counts as someone in no list) from reaching the user with
// a message of that kind (a message-type word, or null for none).
int HttpSvr_IsSenderBlocked(const char* sender, const char* kind);
// 1 when a descendant of the folder is the user's resource of that id.
int HttpSvr_FolderHoldsId(const char* id, RDF_ResourceStruct* folder);
