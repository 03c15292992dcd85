// The body of a note sent to a user's mailbox through the service: lines
// of "Name:value". Pure computation.
#pragma once

#include <string>

struct CNoteFields {
    std::string To;
    std::string Text;
    std::string FromId;
    std::string FromNickName;
    const char* FromRealName = nullptr;  // null: no such line
    const char* EMail = nullptr;
};

// "To:", "Subject:" (a one-line text; a longer one goes base64 in
// "Content:"), "Fromid:", "FromNickName:" and, when given, "FromRealName:"
// and "E-Mail:", each line ended by CR LF. A line break in a one-line value
// becomes a blank, so that no value can add a line of its own.
std::string Main_BuildNoteBody(const CNoteFields& fields);
