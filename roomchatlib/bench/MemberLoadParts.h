// What the load's two sides share under Windows: the members' processes and
// the one that starts them and gathers their figures.
#pragma once

#include "MemberLoad.h"

#include <windows.h>

#include <string>

// The name of a run's event: what ("ready" or "go") for a part of it.
std::string LoadMembers_EventName(const std::string& base, const char* what, int part);
