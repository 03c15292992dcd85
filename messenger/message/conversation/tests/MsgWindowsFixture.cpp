#include "MsgWindowsFixture.h"

#include "Base64.h"
#include "MessageIds.h"
#include "ResString.h"
#include "SendLoop.h"
#include "rdflib.h"

#include <cstring>

std::map<std::string, LPARAM> MsgWindowsTest::s_Delivers;
std::map<std::string, MsgPeerInfo> MsgWindowsTest::s_Peers;
std::vector<std::string> MsgWindowsTest::s_AskServer;
std::vector<SentMessage> MsgWindowsTest::s_Sent;
RDF_Resource MsgWindowsTest::s_Received = nullptr;
RDF_Resource MsgWindowsTest::s_SentList = nullptr;
int MsgWindowsTest::s_SavedSent = 0;
std::vector<std::string> MsgWindowsTest::s_BoxTexts;
int MsgWindowsTest::s_BoxAnswer = IDOK;

namespace {


int FindContact(const char* id, MsgPeerInfo* info)
{
    auto found = MsgWindowsTest::s_Peers.find(id);
    if (found == MsgWindowsTest::s_Peers.end())
        return 0;
    *info = found->second;
    return 1;
}

int Resolve(HWND, const char* id, MsgPeerInfo* info)
{
    for (const std::string& asked : MsgWindowsTest::s_AskServer)
        if (asked == id)
            return 1;
    if (FindContact(id, info))
        return 2;
    info->Online = true;
    info->Status = 1;
    info->Url = "http://127.0.0.2:7979";
    return 2;
}

int Send(HWND owner, const char* id, int, const char* url, int, const char* type, const char* content,
         const char* attach, int, const char* extra)
{
    MsgWindowsTest::s_Sent.push_back({id, url ? url : "", type, content, attach, extra ? extra : ""});
    auto found = MsgWindowsTest::s_Delivers.find(id);
    const LPARAM result = found == MsgWindowsTest::s_Delivers.end() ? 1 : found->second;
    PostMessageA(owner, WM_COMMAND, kMsgSendEnded, result);
    return 1;
}

RDF_Resource Received(void) { return MsgWindowsTest::s_Received; }
RDF_Resource SentList(void) { return MsgWindowsTest::s_SentList; }
void SaveSent(void) { ++MsgWindowsTest::s_SavedSent; }

std::vector<std::function<bool()>>* g_Steps = nullptr;
size_t g_Step = 0;
DWORD g_ScriptStart = 0;

BOOL CALLBACK CancelDialog(HWND window, LPARAM)
{
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (IsWindowVisible(window) && strcmp(className, "#32770") == 0)
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (GetTickCount() - g_ScriptStart > 20000) {
        // A script that got stuck must not leave a modal dialog running.
        EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0);
        return;
    }
    if (g_Steps && g_Step < g_Steps->size() && (*g_Steps)[g_Step]())
        ++g_Step;
}

std::vector<HWND> g_Answered;

BOOL CALLBACK CollectStatic(HWND child, LPARAM out)
{
    char className[32] = "";
    char text[1024] = "";
    GetClassNameA(child, className, sizeof className);
    if (!lstrcmpiA(className, "Static") && GetWindowTextA(child, text, sizeof text) > 0)
        *reinterpret_cast<std::string*>(out) += text;
    return TRUE;
}

BOOL CALLBACK AnswerBox(HWND window, LPARAM)
{
    char className[32] = "";
    char caption[256] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    // Message boxes (their text is control 0xFFFF) with the message
    // windows' caption or the macros' own; the macro panel shares the
    // latter but is no box.
    const bool ours = Util_GetResString(182, 1) == std::string(caption) ||
                      Util_GetResString(2304, 1) == std::string(caption);
    if (!IsWindowVisible(window) || strcmp(className, "#32770") != 0 || !ours || !GetDlgItem(window, 0xFFFF))
        return TRUE;
    for (HWND done : g_Answered)
        if (done == window)
            return TRUE;
    g_Answered.push_back(window);
    std::string text;
    EnumChildWindows(window, CollectStatic, reinterpret_cast<LPARAM>(&text));
    MsgWindowsTest::s_BoxTexts.push_back(text);
    const int answer = MsgWindowsTest::s_BoxAnswer;
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, answer)));
    return TRUE;
}

void CALLBACK BoxTimer(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0);
}

struct FindData {
    int ControlId;
    HWND Found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data)
{
    auto* find = reinterpret_cast<FindData*>(data);
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (IsWindowVisible(window) && strcmp(className, "#32770") == 0 && GetDlgItem(window, find->ControlId)) {
        find->Found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void MsgWindowsTest::SetUpTestSuite()
{
    RDFLib_Initialize();
    LoadLibraryA("riched20.dll");
}

void MsgWindowsTest::SetUp()
{
    m_Folder = new CTempProgramFolder();
    s_Delivers.clear();
    s_Peers.clear();
    s_AskServer.clear();
    s_Sent.clear();
    s_Received = s_SentList = nullptr;
    s_SavedSent = 0;
    s_BoxTexts.clear();
    s_BoxAnswer = IDOK;
    g_Answered.clear();
    m_BoxTimer = SetTimer(nullptr, 0, 30, BoxTimer);
    MSGCORELINK link = {};
    link.ResolveRecipient = Resolve;
    link.FindContact = FindContact;
    link.SendMessage = Send;
    link.ReceivedContainer = Received;
    link.SentContainer = SentList;
    link.SaveSentStore = SaveSent;
    MsgCore_Install(&link);
}

void MsgWindowsTest::TearDown()
{
    KillTimer(nullptr, m_BoxTimer);
    MsgCore_Install(nullptr);
    delete m_Folder;
}

bool MsgWindowsTest::Pump(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 20000)
            return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
    return true;
}

void MsgWindowsTest::RunScript(const std::function<void()>& open, std::vector<std::function<bool()>> steps)
{
    g_Steps = &steps;
    g_Step = 0;
    g_ScriptStart = GetTickCount();
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, StepTimer);
    open();
    Pump([&] { return g_Step >= steps.size(); });
    KillTimer(nullptr, timer);
    g_Steps = nullptr;
}

HWND MsgWindowsTest::FindDialogWith(int controlId)
{
    FindData find = {controlId, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&find));
    return find.Found;
}

std::string MsgWindowsTest::Text(HWND window)
{
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

RDF_Resource Test_MessageRecord(const std::string& from, const std::string& to, const std::string& text,
                                const std::string& extra)
{
    static int serial = 0;
    std::vector<char> content(Base64_EncodedSize(text.size()));
    Base64_Encode(text.data(), text.size(), content.data());
    const std::string id = "http://127.0.0.1/rec" + std::to_string(++serial);
    const std::string document = "<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"" + id + "#m\" Fromid=\"" + from +
                                 "\" Toid=\"" + to + "\" NickName=\"Bob\" Time=\"2026-12-17 10:00\" MsgType=\"" +
                                 Util_GetResString(IDS_MSGTYPE_MESSAGE, 0) + "\" Content=\"" + content.data() + "\" " +
                                 extra + "/>\n</Topic>\n</RDF:RDF>\n";
    return RDF_GetFirstResult(RDF_MakeResource(id.c_str(), document.c_str(), static_cast<ptrdiff_t>(document.size())));
}
