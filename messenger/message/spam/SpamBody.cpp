#include "SpamBody.h"

#include "Base64.h"

namespace {

// Ids and nicknames come from peers: a line break in one would start a
// report line of the peer's choosing.
std::string OneLine(const std::string& text)
{
    std::string line = text;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return line;
}

}  // namespace

std::string Spam_BuildReportBody(const std::vector<SpamUser>& users, const std::string& content, int kind,
                                 const std::string& reason)
{
    std::string ids;
    std::string names;
    for (const SpamUser& user : users) {
        if (!ids.empty()) {
            ids += ' ';
            names += ' ';
        }
        ids += OneLine(user.Id);
        names += OneLine(user.Id) + "(" + OneLine(user.NickName) + ")";
    }
    std::string body = "From: " + ids + "\r\nNickname: " + names + "\r\nContent: " + Base64_ToString(content) + "\r\n";
    if (kind == SPAM_CHAT)
        body += "SpamType: Chat\r\n";
    else if (kind == SPAM_MESSAGE)
        body += "SpamType: Message\r\n";
    return body + "Reason: " + Base64_ToString(reason);
}
