#include "DoNotShow.h"

#include "ProgramFolders.h"
#include "SessionLink.h"

#include <windows.h>

#include <string>

namespace {

const char kSection[] = "URL";
const int kShownOnce = 1;
const int kNeverAgain = 2;

// "" while the user's folder cannot be had: nothing is read or written.
std::string ListPath(void)
{
    const char* folder = Util_GetUsersFolder(Session_GetLoginId());
    return *folder ? std::string(folder) + "\\donotshow.ini" : std::string();
}

int ReadMark(const char* address)
{
    char key[kDoNotShowKeyLength + 1];
    const std::string path = ListPath();
    if (!address || !*address || path.empty() || !Cmd_MakeDoNotShowKey(key, sizeof key, address))
        return 0;
    return static_cast<int>(GetPrivateProfileIntA(kSection, key, 0, path.c_str()));
}

void WriteMark(const char* address, int mark)
{
    char key[kDoNotShowKeyLength + 1];
    const std::string path = ListPath();
    if (!address || !*address || path.empty() || !Cmd_MakeDoNotShowKey(key, sizeof key, address))
        return;
    WritePrivateProfileStringA(kSection, key, mark == kNeverAgain ? "2" : "1", path.c_str());
}

// A node's page is its id without the part from the first "#".
std::string NodeAddress(RDF_Resource node)
{
    const char* id = node ? RDF_GetResourceId(node) : nullptr;
    const std::string address = id ? id : "";
    return address.substr(0, address.find('#'));
}

}  // namespace

int Cmd_MakeDoNotShowKey(char* key, size_t size, const char* address)
{
    if (!key || !size)
        return 0;
    size_t length = 0;
    for (const char* at = address ? address : ""; *at && length < kDoNotShowKeyLength && length + 1 < size; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        key[length++] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z') ? static_cast<char>(c) : '_';
    }
    key[length] = '\0';
    return 1;
}

int Cmd_IsUrlNeverShown(const char* address)
{
    return ReadMark(address) == kNeverAgain ? 1 : 0;
}

int Cmd_MarkUrlShown(const char* address)
{
    WriteMark(address, kShownOnce);
    return 1;
}

int Cmd_SetNeverShow(RDF_Resource node, int wanted)
{
    if (!node)
        return 0;
    const std::string address = NodeAddress(node);
    if (wanted && ReadMark(address.c_str()) != kNeverAgain)
        WriteMark(address.c_str(), kNeverAgain);
    return 1;
}

int Cmd_WasShown(RDF_Resource node)
{
    return node && ReadMark(NodeAddress(node).c_str()) == kShownOnce ? 1 : 0;
}
