#include "RdfCommand.h"

#include "DoNotShow.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "ReplyCommand.h"
#include "UrlOpener.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

int (*g_ShowNoticeBox)(HWND parent, RDF_Resource node) = nullptr;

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
        if (Cmd_IsUrlNeverShown(url))
            return;
        Cmd_MarkUrlShown(url);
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
    if (strcmp(command, "MessageBox") == 0) {
        if (g_ShowNoticeBox)
            g_ShowNoticeBox(GetActiveWindow(), node);
    }
    else if (strcmp(command, "PostMessage") == 0 || strcmp(command, "SendMessage") == 0)
        Cmd_SendRdfMessage(node, command);
    else if (strcmp(command, "GoHomePage") == 0)
        OpenHomePage(node);
    else if (_stricmp(command, "AskToServer") == 0)
        AskServer(node);
}

void Cmd_InstallNoticeBox(int (*show)(HWND parent, RDF_Resource node))
{
    g_ShowNoticeBox = show;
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
