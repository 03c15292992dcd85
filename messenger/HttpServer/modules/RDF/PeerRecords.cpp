#include "PeerRecords.h"

#include "HttpSvrLink.h"
#include "ServiceLink.h"

#include <string.h>

namespace {

const size_t kQualifiedIdSize = 101;
// The message manager's command for received records.
const WPARAM kCmdReceived = 40089;

}  // namespace

std::string HttpSvr_QualifiedId(const char* id)
{
    char buffer[kQualifiedIdSize] = "";
    if (!id || strlen(id) >= sizeof(buffer))
        return std::string();
    strcpy(buffer, id);
    Config_QualifyUserId(buffer, sizeof(buffer));
    return buffer;
}

std::string HttpSvr_WrapResultList(const std::string& children)
{
    return "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + children + "\n</Topic>\n</RDF:RDF>";
}

int HttpSvr_HandToManager(RDF_ResourceStruct* reply)
{
    HWND manager = HttpSvr_GetMessageWindow();
    if (!reply || !IsWindow(manager))
        return 0;
    SendMessageA(manager, WM_COMMAND, kCmdReceived, reinterpret_cast<LPARAM>(reply));
    return 1;
}
