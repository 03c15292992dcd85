// A message or presence record as a sender deposits it: exactly one flat
// <child ... /> element. Read in a restricted form so that no sender can
// reach any other resource of the recipient's store. Pure computation.
#pragma once

#include "ResultList.h"

#include <string>

// 1 with the record when the body is one empty child element whose href is
// relative (no ':' or '#') or of the relay form "SetInfo:///<digits>".
// Attributes that would steer the client's reader (tv, id, namespaced
// names) are dropped; values are entity-decoded once. 0 otherwise.
int Record_Parse(const std::string& body, CResultItem* record);

// The value of an attribute, "" when absent.
std::string Record_GetAttribute(const CResultItem& record, const std::string& name);
