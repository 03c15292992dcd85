#include "MsgWindow.h"

#include "MsgDispatch.h"
#include "MsgLink.h"
#include "MsgStore.h"
#include "rdflib.h"

#include <vector>

namespace {

const char kClassName[] = "QuillMessageWindow";

HWND g_Window;
// The first batch of a login holds what waited while the user was away:
// it is listed, but invitations in it are stale.
int g_FirstBatchDone;

// The records of a reply in the order they came, taken out of its result
// list so that the next reply to the same URL brings only its own.
std::vector<RDF_Resource> TakeRecords(LPARAM reply)
{
    std::vector<RDF_Resource> records;
    RDF_Resource list = reply ? RDF_GetResultList(reinterpret_cast<RDF_Resource>(reply)) : nullptr;
    if (!list)
        return records;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children))
        records.push_back(child);
    RDF_DisposeCursor(children);
    RDF_RemoveChildren(list);
    return records;
}

void DispatchBatch(HWND window, LPARAM reply, int live, int webMail)
{
    int listed = 0;
    for (RDF_Resource record : TakeRecords(reply))
        listed |= Msg_DispatchIncoming(window, record, live, webMail, nullptr);
    if (listed)
        MsgStore_SaveReceived(window);
}

void ListSent(HWND window, LPARAM reply)
{
    RDF_Resource sent = MsgStore_GetSent();
    for (RDF_Resource record : TakeRecords(reply)) {
        if (RDF_FindChild(sent, record))
            continue;
        MsgLink_AddSentRow(window, record, 0);
        RDF_AddChild(sent, record);
    }
    MsgStore_SaveSent(window);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COMMAND)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (LOWORD(wParam)) {
    case kMsgCmdPeerRecords:
        DispatchBatch(window, lParam, 1, 0);
        return 0;
    case kMsgCmdServerBatch:
    case kMsgCmdWebMailBatch: {
        const int live = g_FirstBatchDone;
        g_FirstBatchDone = 1;
        DispatchBatch(window, lParam, live, LOWORD(wParam) == kMsgCmdWebMailBatch);
        return 0;
    }
    case kMsgCmdSentEcho:
        ListSent(window, lParam);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HWND MsgMgr_Create(HWND owner)
{
    MsgMgr_Destroy();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    g_FirstBatchDone = 0;
    g_Window = CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 0, 0, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    return g_Window;
}

HWND MsgMgr_GetWindow(void)
{
    return g_Window && IsWindow(g_Window) ? g_Window : nullptr;
}

void MsgMgr_Destroy(void)
{
    if (g_Window && IsWindow(g_Window))
        DestroyWindow(g_Window);
    g_Window = nullptr;
    MsgStore_Reset();
}
