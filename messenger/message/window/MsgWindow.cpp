#include "MsgWindow.h"

#include "MsgDispatch.h"
#include "MsgLink.h"
#include "MsgRecord.h"
#include "MsgStore.h"
#include "MsgTypes.h"
#include "ServerClock.h"
#include "rdflib.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kClassName[] = "QuillMessageWindow";

HWND g_Window;
// The first batch of a login holds what waited while the user was away:
// it is listed, but invitations in it are stale.
int g_FirstBatchDone;
// A store with records not yet saved waits this long for its save, so
// that a burst is written once, not once per record into an ever larger
// file. 0 saves at once.
DWORD g_SaveDelayMs = kMsgDefaultSaveDelayMs;
const UINT_PTR kSaveTimer = 0x5A7E;
bool g_ReceivedDue;
bool g_SentDue;
bool g_Flashing;
// Set while the flash timer runs: records that come faster than its period
// must not restart it before its first tick.
bool g_FlashTimer;
const UINT kFlashPeriodMs = 1000;

// The records of a reply in the order they came, taken out of its result
// list so that the next reply to the same URL brings only its own.
std::vector<RDF_Resource> TakeRecords(LPARAM reply)
{
    std::vector<RDF_Resource> records;
    // 0 and 1 are the senders' "nothing came".
    RDF_Resource list = reply > 1 ? RDF_GetResultList(reinterpret_cast<RDF_Resource>(reply)) : nullptr;
    if (!list)
        return records;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children))
        records.push_back(child);
    RDF_DisposeCursor(children);
    RDF_RemoveChildren(list);
    return records;
}

RDF_Resource FirstReceived()
{
    RDF_Cursor children = RDF_GetChildren(MsgStore_GetReceived());
    RDF_Resource first = RDF_Next(children);
    RDF_DisposeCursor(children);
    return first;
}

// Arrival order within one second, for sorting by time.
void StampArrival(RDF_Resource record)
{
    char stamp[48];
    snprintf(stamp, sizeof stamp, "%u:%lu", Login_GetServerTime(), static_cast<unsigned long>(GetTickCount()));
    RDF_SetProperty(record, "HiddenTime", stamp);
}

// A bare numeric id names a user of the numeric-id domain.
void QualifyNumericParty(RDF_Resource record, const char* fullKey, const char* key)
{
    const char* full = RDF_GetProperty(record, fullKey);
    const char* id = RDF_GetProperty(record, key);
    if ((full && *full) || !id)
        return;
    const std::string qualified = Msg_QualifyNumericId(id);
    if (qualified != id)
        RDF_SetProperty(record, key, qualified.c_str());
}

void CALLBACK SaveTimerDone(HWND window, UINT, UINT_PTR, DWORD);

// A store that could not be written (a reader holding its file) stays due
// and is tried again after the wait: its records exist only in memory.
void SaveDue(HWND window)
{
    if (window)
        KillTimer(window, kSaveTimer);
    if (g_ReceivedDue)
        g_ReceivedDue = !MsgStore_SaveReceived(window);
    if (g_SentDue)
        g_SentDue = !MsgStore_SaveSent(window);
    if ((g_ReceivedDue || g_SentDue) && window)
        SetTimer(window, kSaveTimer, g_SaveDelayMs ? g_SaveDelayMs : kMsgDefaultSaveDelayMs, SaveTimerDone);
}

void CALLBACK SaveTimerDone(HWND window, UINT, UINT_PTR, DWORD)
{
    SaveDue(window);
}

// The first change since the last save starts the wait; a window that
// cannot time it saves at once.
void SaveLater(HWND window, bool* due)
{
    const bool waiting = g_ReceivedDue || g_SentDue;
    *due = true;
    if (!waiting && (!g_SaveDelayMs || !SetTimer(window, kSaveTimer, g_SaveDelayMs, SaveTimerDone)))
        SaveDue(window);
}

bool IsMailNotice(RDF_Resource record)
{
    return record && Msg_IsType(record, IDS_MSGTYPE_MAILNOTICE);
}

void DispatchBatch(HWND window, LPARAM reply, int live, int webMail, CMsgBatchOutcome* outcome)
{
    for (RDF_Resource record : TakeRecords(reply)) {
        StampArrival(record);
        QualifyNumericParty(record, "Fromid", "From");
        int opened = 0;
        if (!Msg_DispatchIncoming(window, record, live, webMail, &opened))
            continue;
        outcome->Listed = 1;
        outcome->Opened = opened;
        // The record listed (a server item becomes a record of its own) is
        // the container's first.
        if (IsMailNotice(FirstReceived()))
            outcome->Mail = 1;
    }
    if (outcome->Listed)
        SaveLater(window, &g_ReceivedDue);
}

void ListSent(HWND window, LPARAM reply)
{
    RDF_Resource sent = MsgStore_GetSent();
    for (RDF_Resource record : TakeRecords(reply)) {
        if (RDF_FindChild(sent, record))
            continue;
        StampArrival(record);
        if (MsgLink_AddSentRow(window, record, 0))
            RDF_AddChild(sent, record);
        QualifyNumericParty(record, "Toid", "To");
    }
    SaveLater(window, &g_SentDue);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CMsgBatchOutcome outcome;
    if (message == WM_COMMAND && MsgWindow_OnCommand(window, wParam, lParam, &outcome))
        return 0;
    if (message == WM_TIMER && wParam == kMsgMgrFlashTimer) {
        MsgMgr_OnFlashTimer(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int MsgWindow_OnCommand(HWND window, WPARAM wParam, LPARAM lParam, CMsgBatchOutcome* outcome)
{
    CMsgBatchOutcome unused;
    if (!outcome)
        outcome = &unused;
    switch (LOWORD(wParam)) {
    case kMsgCmdPeerRecords:
        DispatchBatch(window, lParam, 1, 0, outcome);
        return 1;
    case kMsgCmdServerBatch:
    case kMsgCmdWebMailBatch: {
        const int live = g_FirstBatchDone;
        g_FirstBatchDone = 1;
        DispatchBatch(window, lParam, live, LOWORD(wParam) == kMsgCmdWebMailBatch, outcome);
        return 1;
    }
    case kMsgCmdSentEcho:
        ListSent(window, lParam);
        return 1;
    default:
        return 0;
    }
}

HWND MsgMgr_Create(HWND owner)
{
    MsgMgr_Destroy();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    g_FirstBatchDone = 0;
    g_Window = MsgLink_CreateManager(owner);
    if (!g_Window)
        g_Window = CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 0, 0, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    return g_Window;
}

void MsgMgr_StartFlashing(HWND window)
{
    if (!window)
        return;
    if (!IsWindowVisible(window))
        ShowWindow(window, SW_SHOWMINNOACTIVE);
    if (!g_Flashing && !g_FlashTimer)
        g_FlashTimer = SetTimer(window, kMsgMgrFlashTimer, kFlashPeriodMs, nullptr) != 0;
}

int MsgMgr_IsFlashing(void)
{
    return g_Flashing ? 1 : 0;
}

void MsgMgr_OnFlashTimer(HWND window)
{
    if (IsIconic(window)) {
        g_Flashing = true;
        FlashWindow(window, TRUE);
        return;
    }
    g_Flashing = g_FlashTimer = false;
    KillTimer(window, kMsgMgrFlashTimer);
    FlashWindow(window, FALSE);
}

HWND MsgMgr_GetWindow(void)
{
    return g_Window && IsWindow(g_Window) ? g_Window : nullptr;
}

void MsgMgr_SetSaveDelay(DWORD ms)
{
    g_SaveDelayMs = ms;
}

void MsgMgr_Destroy(void)
{
    SaveDue(g_Window);
    // The next login starts with nothing due.
    g_ReceivedDue = g_SentDue = false;
    if (g_Window && IsWindow(g_Window))
        DestroyWindow(g_Window);
    g_Window = nullptr;
    g_Flashing = g_FlashTimer = false;
    MsgStore_Reset();
}
