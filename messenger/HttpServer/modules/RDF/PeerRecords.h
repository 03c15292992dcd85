// What the peer server's writers of records share: user ids in their
// qualified form, result-list documents and the hand-over to the message
// manager.
#pragma once

#include <string>

struct RDF_ResourceStruct;

// The id with the home domain when it has none; "" for a null id or one
// longer than the 100 characters an id may have.
std::string HttpSvr_QualifiedId(const char* id);
// The "ResultList" document around the child elements.
std::string HttpSvr_WrapResultList(const std::string& children);
// Sends the reply resource to the message manager (WM_COMMAND 40089); 0
// when there is no manager window.
int HttpSvr_HandToManager(RDF_ResourceStruct* reply);
