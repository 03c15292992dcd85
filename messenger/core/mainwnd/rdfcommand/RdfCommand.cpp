#include "RdfCommand.h"

#include "Base64.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ReplyCommand.h"
#include "SettingsLink.h"
#include "UrlOpener.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

// A decimal property; missing, empty or unreadable is 0.
long Number(RDF_Resource node, const char* name)
{
    const char* text = RDF_GetProperty(node, name);
    return IsEmpty(text) ? 0 : strtol(text, nullptr, 10);
}

std::string NoticeText(RDF_Resource node)
{
    const char* encoded = RDF_GetProperty(node, "MBEText");
    if (!IsEmpty(encoded)) {
        std::vector<char> decoded(strlen(encoded) / 4 * 3 + 4);
        const int length = Base64_Decode(encoded, decoded.data());
        if (length >= 0)
            return std::string(decoded.data(), static_cast<size_t>(length));
    }
    const char* plain = RDF_GetProperty(node, "MBText");
    return plain ? plain : "";
}

// The box's own action: the node's message, else its address.
void RunNoticeAction(RDF_Resource node)
{
    const char* action = RDF_GetProperty(node, "MBCommand");
    if (!IsEmpty(action) && (strcmp(action, "PostMessage") == 0 || strcmp(action, "SendMessage") == 0)) {
        Cmd_SendRdfMessage(node, action);
        return;
    }
    const char* url = RDF_GetPropertyUrl(node, "MBURL");
    if (!IsEmpty(url))
        Cmd_OpenUrl(url, node, nullptr);
}

// A box over the active window: Yes and No for "MB_YESNO", OK and Cancel
// for the go and download kinds, else one button. The action runs on the
// first button, and on the single button only for "MB_OK".
void ShowNotice(RDF_Resource node)
{
    const char* type = RDF_GetProperty(node, "MBType");
    const char* caption = RDF_GetProperty(node, "MBCaption");
    const bool yesNo = type && strcmp(type, "MB_YESNO") == 0;
    const bool goOrDownload = type && (strcmp(type, "MB_GOCLOSE") == 0 || strcmp(type, "MB_DOWNLOADCLOSE") == 0);
    const bool plainOk = type && strcmp(type, "MB_OK") == 0;
    const UINT buttons = yesNo ? MB_YESNO : goOrDownload ? MB_OKCANCEL : MB_OK;
    const int pressed =
        MessageBoxA(GetActiveWindow(), NoticeText(node).c_str(), caption ? caption : "", buttons | MB_ICONINFORMATION);
    if (pressed == IDYES || (pressed == IDOK && (goOrDownload || plainOk)))
        RunNoticeAction(node);
}

void OpenHomePage(RDF_Resource node)
{
    const char* page = RDF_GetPropertyUrl(node, "HomeURL");
    if (IsEmpty(page))
        page = RDF_GetPropertyUrl(node, "url");
    if (!IsEmpty(page))
        Cmd_OpenUrl(page, node, nullptr);
}

void AskServer(RDF_Resource node)
{
    const char* url = RDF_GetPropertyUrl(node, "url");
    if (IsEmpty(url))
        return;
    const char* once = RDF_GetProperty(node, "DoNotShowNextTime");
    if (once && once[0] == '1') {
        if (Link_IsUrlNeverShown(url))
            return;
        Link_MarkUrlShown(url);
    }
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(Main_GetWindow(), WM_COMMAND, kRdfAskReplyCommand);
    request->SetMode(kNetModeSilent);
    request->Send();
}

}  // namespace

LRESULT Cmd_SendRdfMessage(RDF_Resource node, const char* command)
{
    if (!node || IsEmpty(command))
        return 0;
    const bool post = strcmp(command, "PostMessage") == 0;
    if (!post && strcmp(command, "SendMessage") != 0)
        return 0;
    const long number = Number(node, "iMsg");
    const UINT message = number ? static_cast<UINT>(number) : WM_COMMAND;
    const WPARAM wParam = static_cast<WPARAM>(Number(node, "wParam"));
    const LPARAM lParam = static_cast<LPARAM>(Number(node, "lParam"));
    HWND main = Main_GetWindow();
    if (post)
        return PostMessageA(main, message, wParam, lParam);
    return SendMessageA(main, message, wParam, lParam);
}

void Cmd_RunRdfCommand(RDF_Resource node)
{
    if (!node || !NetReq_IsRdfCommandSafe(node))
        return;
    const char* command = RDF_GetProperty(node, "Command");
    if (strcmp(command, "MessageBox") == 0)
        ShowNotice(node);
    else if (strcmp(command, "PostMessage") == 0 || strcmp(command, "SendMessage") == 0)
        Cmd_SendRdfMessage(node, command);
    else if (strcmp(command, "GoHomePage") == 0)
        OpenHomePage(node);
    else if (_stricmp(command, "AskToServer") == 0)
        AskServer(node);
}

void Cmd_RunChildCommands(RDF_Resource reply)
{
    RDF_Cursor children = reply ? RDF_GetChildren(reply) : nullptr;
    if (!children)
        return;
    // The list is read first: a command may change the store.
    std::vector<RDF_Resource> nodes;
    while (RDF_Resource child = RDF_Next(children))
        nodes.push_back(child);
    RDF_DisposeCursor(children);
    for (RDF_Resource node : nodes)
        Cmd_RunRdfCommand(node);
}
