#include "UrlCommandText.h"

#include <algorithm>
#include <cstring>

namespace {

const char kScheme[] = "quill://";
const char kSkin[] = "/SKIN ";

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const size_t length = strlen(prefix);
    if (text.size() < length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        char a = text[i];
        char b = prefix[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

// The command word: up to '?', '/' or the end.
std::string CommandWord(const std::string& rest)
{
    return rest.substr(0, rest.find_first_of("?/"));
}

bool EqualsNoCase(const std::string& word, const char* wanted)
{
    return word.size() == strlen(wanted) && StartsWithNoCase(word, wanted);
}

// A web address a room may live at: http or https, nothing that could end
// a line or a request.
bool IsRoomAddress(const std::string& address)
{
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://"))
        return false;
    const size_t hostStart = address.find("//") + 2;
    if (hostStart >= address.size() || address[hostStart] == '/')
        return false;
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7F || c == '"')
            return false;
    }
    return true;
}

// The value of "name=" among '&'-separated parameters, "" when missing.
std::string Parameter(const std::string& query, const char* name)
{
    const std::string key = std::string(name) + "=";
    size_t at = 0;
    while (at < query.size()) {
        const size_t end = std::min(query.find('&', at), query.size());
        if (query.compare(at, key.size(), key) == 0)
            return query.substr(at + key.size(), end - at - key.size());
        at = end + 1;
    }
    return std::string();
}

CUrlCommand ParseLink(const std::string& text)
{
    CUrlCommand command;
    const std::string rest = text.substr(strlen(kScheme));
    const std::string word = CommandWord(rest);
    const size_t question = text.find('?');
    const std::string after = question == std::string::npos ? std::string() : text.substr(question + 1);
    if (EqualsNoCase(word, "CREATECHATROOM")) {
        if (question == std::string::npos)
            return command;
        const std::string address = after.substr(0, after.find('&'));
        if (!IsRoomAddress(address))
            return command;
        const size_t category = text.find("Category=");
        command.Kind = URLCMD_CREATE_ROOM;
        command.Address = address;
        command.Category = category == std::string::npos
            ? std::string(" ")
            : text.substr(category + 9, text.find('&', category) - category - 9);
    } else if (EqualsNoCase(word, "JOINCHATROOM")) {
        if (question == std::string::npos || !IsRoomAddress(after))
            return command;
        command.Kind = URLCMD_JOIN_ROOM;
        command.Address = after;
    } else if (EqualsNoCase(word, "GOCHANNEL")) {
        if (question == std::string::npos)
            return command;
        command.ChannelType = Parameter(after, "Type");
        command.ChannelUrl = Parameter(after, "rdfurl");
        if (command.ChannelType.empty() && command.ChannelUrl.empty())
            return command;
        command.Kind = URLCMD_GO_CHANNEL;
    }
    return command;
}

}  // namespace

CUrlCommand Main_ParseUrlCommand(const char* text)
{
    CUrlCommand command;
    if (!text || !*text)
        return command;
    const std::string whole = text;
    if (StartsWithNoCase(whole, kScheme))
        return ParseLink(whole);
    if (StartsWithNoCase(whole, kSkin)) {
        command.Kind = URLCMD_SKIN;
        command.Path = whole.substr(strlen(kSkin));
        return command;
    }
    command.Kind = URLCMD_FILE;
    command.Path = whole;
    return command;
}
