// The body of the own-status upload. Pure computation.
#pragma once

#include <string>

struct CStatusFields {
    const char* Status = nullptr;
    const char* Privacy = nullptr;
    const char* NickName = nullptr;
    const char* RealName = nullptr;
    // Null when the login reply has no custom presence.
    const char* UserDefined = nullptr;
    const char* RedirCS = nullptr;
};

// "Status:..\r\nPrivacy:..\r\nNickName:..\r\nRealName:.." and, with a
// custom presence, "\r\nUserDefined:.." and a non-empty "\r\nRedirCS:..".
// Line ends inside a value become blanks: the server reads one field a line.
std::string Presence_BuildStatusBody(const CStatusFields& fields);
