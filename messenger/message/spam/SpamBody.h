// The spam report the service receives: a plain text of "Name: value"
// lines. Pure computation.
#pragma once

#include <string>
#include <vector>

enum SpamKind { SPAM_CHAT = 0, SPAM_MESSAGE = 1 };

struct SpamUser {
    std::string Id;
    std::string NickName;
};

// "From:" the ids, "Nickname:" id(nickname) of each, "Content:" and the
// last line "Reason:" in base64, "SpamType:" by the kind; CR LF between
// lines, none after the last.
std::string Spam_BuildReportBody(const std::vector<SpamUser>& users, const std::string& content, int kind,
                                 const std::string& reason);
