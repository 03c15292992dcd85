// One plain GET, for the tools that set a program folder up.
#pragma once

#include <string>

// 1 with the body of a 200 reply; 0 with the reason.
int PF_HttpGet(const std::string& url, std::string* body, std::string* error);
