// The hidden network window and the layer's shared state.
#include "NetLayer.h"
#include "NetLib.h"
#include "NetLink.h"
#include "LogText.h"
#include "NetRequest.h"
#include "NetStreamListener.h"
#include "PointerArray.h"

#include "netlib.h"

#include <vector>

namespace {

const char kWindowClass[] = "NetWnd";
const UINT_PTR kTimerId = 1;
const UINT kTimerMs = 1000;
const size_t kOfflineUrlSize = 1024;

int g_Ready;
HWND g_Window;
PointerList* g_Outstanding;
int g_Total;
int g_Alive;
unsigned g_ConnectMs = 5000;
unsigned g_IdleMs = 15000;
unsigned g_TotalMs = 120000;
unsigned g_MaxBody = NET_DEFAULT_MAX_BODY_SIZE;
std::vector<CNetStreamListener*> g_ToRelease;
bool g_ReleasePosted;

void ReleaseEnded()
{
    g_ReleasePosted = false;
    std::vector<CNetStreamListener*> ended;
    ended.swap(g_ToRelease);
    for (CNetStreamListener* listener : ended)
        listener->Release();
}

LRESULT CALLBACK NetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetTimer(window, kTimerId, kTimerMs, nullptr);
        return 0;
    case WM_TIMER:
        if (wParam == kTimerId)
            SetTimer(window, kTimerId, kTimerMs, nullptr);
        else if (wParam == kNetSendTimer)
            NetLayer_SendRound();
        return 0;
    case WM_COMMAND: {
        if (LOWORD(wParam) == kNetCmdRelease) {
            ReleaseEnded();
            return 0;
        }
        CNetStreamListener* listener = reinterpret_cast<CNetStreamListener*>(lParam);
        if (!listener || LOWORD(wParam) != kNetCmdResend)
            break;
        CNetRequest* resent = listener->DetachRequest();
        listener->Release();
        if (resent)
            NetLayer_Resend(resent);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int NetLib_Initialize(void)
{
    if (g_Ready)
        return 1;
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = NetWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = (HBRUSH)(INT_PTR)16;
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return 0;
    const nsCID service = NS_NETSERVICE_CID;
    nsRepository::RegisterFactory(service, "netlib.dll");
    if (NS_FAILED(NS_InitINetService()))
        return 0;
    if (!g_Outstanding)
        g_Outstanding = Util_ListNew();
    g_Window = CreateWindowExA(0, kWindowClass, "", WS_POPUP, -200, -200, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
    if (!g_Window)
        return 0;
    ShowWindow(g_Window, SW_HIDE);
    g_Ready = 1;
    return 1;
}

void NetLib_Shutdown(void)
{
    g_Ready = 0;
    NetLayer_DropWaiting();
    if (g_Window)
        DestroyWindow(g_Window);
    g_Window = nullptr;
    g_ReleasePosted = false;
}

int NetLib_IsReady(void)
{
    return g_Ready;
}

void NetLib_DumpRequests(void)
{
    NetLog_Printf("[*] Command List (remained=%d)%s\n", g_Alive, std::string(40, '-').c_str());
    int index = 0;
    for (PointerListNode* node = g_Outstanding ? g_Outstanding->Next : nullptr; node; node = node->Next) {
        const CNetRequest* request = static_cast<const CNetRequest*>(node->Data);
        NetLog_Printf("\t%3d-th : %s\n", index++, Log_ScrubUrl(request->GetUrl()).c_str());
    }
    NetLog_Rule('-');
}

int NetLib_GetOutstandingCount(void)
{
    return g_Alive;
}

void NetLib_CancelRequests(HWND owner)
{
    for (PointerListNode* node = g_Outstanding ? g_Outstanding->Next : nullptr; node; node = node->Next)
        static_cast<CNetRequest*>(node->Data)->DropOwner(owner);
}

void NetLib_SetTimeouts(unsigned connectMs, unsigned idleMs, unsigned totalMs)
{
    g_ConnectMs = connectMs;
    g_IdleMs = idleMs;
    g_TotalMs = totalMs;
}

void NetLib_SetMaxBodySize(unsigned bytes)
{
    g_MaxBody = bytes;
}

HWND NetLayer_GetWindow(void)
{
    return g_Window;
}

void NetLayer_AddOutstanding(CNetRequest* request)
{
    Util_ListAddHead(g_Outstanding, request);
}

void NetLayer_RemoveOutstanding(CNetRequest* request)
{
    Util_ListRemove(g_Outstanding, request);
}

int NetLayer_CountListener(void)
{
    ++g_Alive;
    return g_Total++;
}

void NetLayer_ListenerGone(void)
{
    --g_Alive;
}

int NetLayer_GetTotal(void)
{
    return g_Total;
}

void NetLib_GetTimeouts(unsigned* connectMs, unsigned* idleMs, unsigned* totalMs)
{
    *connectMs = g_ConnectMs;
    *idleMs = g_IdleMs;
    *totalMs = g_TotalMs;
}

unsigned NetLayer_GetMaxBodySize(void)
{
    return g_MaxBody;
}

void NetLayer_ReleaseLater(CNetStreamListener* listener)
{
    g_ToRelease.push_back(listener);
    if (!g_ReleasePosted)
        g_ReleasePosted = PostMessageA(g_Window, WM_COMMAND, kNetCmdRelease, 0) != FALSE;
}

void NetLayer_Resend(CNetRequest* request)
{
    char url[kOfflineUrlSize];
    NetLayer_RemoveOutstanding(request);
    request->SetFallback(0);
    if (!NetLink_GetOfflineMessageUrl(request->GetTargetId(), url, sizeof url)) {
        request->Fail();
        return;
    }
    // The offline server takes the message with the standard headers and the
    // session cookie; the peer token was for the buddy alone.
    request->SetToService(1);
    request->SetUrl(url);
    request->Send();
}
