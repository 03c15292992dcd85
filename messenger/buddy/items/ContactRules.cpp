#include "ContactRules.h"

#include "Contact.h"
#include "rdftext.h"

#include <cstring>

namespace {

struct StatusRule {
    const char* Prefix;
    int Status;
    const char* FixedText;  // null: the Status text itself
};

// Tested in this order: "Online" must match "On" before anything else.
const StatusRule kStatusRules[] = {
    {"On", CONTACT_ONLINE, nullptr},
    {"Removed", CONTACT_REMOVED, "NotExists"},
    {"Busy", CONTACT_BUSY, nullptr},
    {"Absent", CONTACT_ABSENT, nullptr},
    {"Sad", CONTACT_SAD, nullptr},
    {"Waiting", CONTACT_WAITING, nullptr},
    {"Question", CONTACT_QUESTION, "Question"},
    {"Off", CONTACT_OFFLINE, "Off"},
};

bool HasText(const char* text)
{
    return text && *text;
}

std::string Bracketed(const char* first, const char* second)
{
    return std::string("[") + first + "] " + second;
}

}  // namespace

ContactStatusWord Contact_StatusFromWord(const char* status)
{
    if (status)
        for (const StatusRule& rule : kStatusRules)
            if (startsWith(rule.Prefix, status))
                return {rule.Status, rule.FixedText ? rule.FixedText : status};
    return {CONTACT_UNDETERMINED, "Offline"};
}

std::string Contact_PeerUrl(const char* url)
{
    if (startsWith("pmtp", url))
        return std::string("http") + (url + 4);
    if (startsWith("http", url))
        return url;
    return std::string();
}

std::string Contact_StyledName(int style, const char* name, const char* abNick, const char* abNotes,
                               const char* id)
{
    const char* n = name ? name : "";
    const char* x = HasText(abNick) ? abNick : n;
    switch (style) {
    case 1099:
        return x;
    case 1100:
        return HasText(abNotes) ? abNotes : n;
    case 1102:
        return HasText(abNick) ? Bracketed(abNick, n) : n;
    case 1103:
        return Bracketed(n, id ? id : "");
    case 1104:
        return HasText(abNotes) ? Bracketed(abNotes, n) : n;
    case 1105:
        return HasText(abNotes) ? Bracketed(abNotes, x) : x;
    case 1106:
        return id ? id : "";
    default:
        return n;
    }
}

bool Contact_StatusIsOnline(int status)
{
    return (status >= CONTACT_ONLINE && status <= CONTACT_WAITING) || status == CONTACT_QUESTION;
}

bool Contact_UrlsSamePrefix(const char* myUrl, const char* itsUrl)
{
    if (!myUrl || !itsUrl)
        return false;
    char prefix[100];
    strncpy(prefix, myUrl, sizeof prefix - 1);
    prefix[sizeof prefix - 1] = '\0';
    char* dot = strchr(prefix, '.');
    if (!dot)
        return false;
    dot = strchr(dot + 1, '.');
    if (!dot)
        return false;
    dot[1] = '\0';
    return startsWith(prefix, itsUrl) != 0;
}

bool Contact_ReachIsReachable(const ContactReach& reach, int requireOnline)
{
    const bool online = Contact_StatusIsOnline(reach.Status);
    if (requireOnline ? !online : !(online || reach.Status == CONTACT_UNDETERMINED))
        return false;
    if (reach.ItsNet == 0)
        return reach.MyNet >= 0;
    return reach.MyNet != 0 && reach.MyNet == reach.ItsNet && Contact_UrlsSamePrefix(reach.MyUrl, reach.ItsUrl);
}

bool Contact_ReachCanConnect(const ContactReach& reach)
{
    if (!Contact_StatusIsOnline(reach.Status) || reach.MyNet == -1 || reach.ItsNet == -1)
        return false;
    if (reach.MyNet == 0 || reach.ItsNet == 0)
        return true;
    return reach.MyNet == reach.ItsNet && Contact_UrlsSamePrefix(reach.MyUrl, reach.ItsUrl);
}

bool Contact_ReachCanReachMe(const ContactReach& reach)
{
    if (!Contact_StatusIsOnline(reach.Status) || reach.MyNet == -1 || reach.ItsNet == -1)
        return false;
    if (reach.MyNet == 0)
        return true;
    return reach.MyNet == reach.ItsNet && Contact_UrlsSamePrefix(reach.MyUrl, reach.ItsUrl);
}

bool Contact_NetReachable(int myNet, int itsNet)
{
    if (myNet == -1 || itsNet == -1)
        return false;
    return itsNet == 0 || itsNet == myNet;
}
