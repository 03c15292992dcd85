#include "DownloadWindow.h"

#include "DownloadText.h"
#include "PartFile.h"
#include "ReplyHead.h"
#include "SocketFetch.h"

#include "BindV3.h"
#include "FileXferIds.h"
#include "MsgCoreLink.h"
#include "NetLib.h"
#include "NetRequest.h"
#include "ResString.h"
#include "SessionLink.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const WPARAM kDownloadDone = 50003;
// wParam the bytes in the file, lParam the whole size (0 when unknown).
const UINT kDownloadProgress = WM_APP + 1;
// Progress texts change at most this often; the bytes are counted always.
const DWORD kProgressEveryMs = 100;

enum DownloadState { DOWNLOADING = 1, FINISHED = 2 };

std::string Formatted(UINT id, const std::string& argument)
{
    char text[4096];
    snprintf(text, sizeof text, Util_GetResString(id, 1), argument.c_str());
    return text;
}

void Tell(HWND owner, UINT id, const std::string& argument, UINT captionId)
{
    const std::string caption = Util_GetResString(captionId, 1);
    MessageBoxA(owner, Formatted(id, argument).c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

// The request of one download; it owns the part file, so that closing the
// window lets the download finish its file.
class CDownloadWindowRequest : public CNetRequest {
public:
    CDownloadWindowRequest(HWND window, std::unique_ptr<CPartFile> part)
        : CNetRequest(nullptr, 1), m_Window(window), m_Part(std::move(part)), m_Resumed(m_Part->Offset())
    {
    }

    // Before any byte: a whole file starts the part file over, a range is
    // taken only where the part file ends, and anything else leaves it as
    // it is (a server may ignore the range and send everything again).
    void OnReplyHead(const char* head) override
    {
        CReplyHead reply;
        uint64_t body = 0, total = 0;
        m_Use = FileXfer_ParseReplyHead(head, &reply)
            ? FileXfer_UseReply(reply, m_Part->Offset(), BODY_FRAMED, &body, &total)
            : REPLY_REFUSED;
        if (m_Use == REPLY_RESTART) {
            m_Resumed = 0;
            if (!m_Part->Truncate())
                m_Use = REPLY_REFUSED;
        }
    }

    int OnData(const char* chunk, size_t length) override
    {
        if (m_Use != REPLY_REFUSED)
            m_Part->Write(chunk, length);
        return 1;
    }

    int OnProgress(size_t, size_t total) override
    {
        // The reply's length counts from the resumed offset.
        m_Total = total ? m_Resumed + total : 0;
        const DWORD now = GetTickCount();
        if (m_Shown && now - m_LastShown < kProgressEveryMs && (!m_Total || m_Part->Offset() < m_Total))
            return 1;
        m_Shown = true;
        m_LastShown = now;
        if (IsWindow(m_Window))
            SendMessageA(m_Window, kDownloadProgress, static_cast<WPARAM>(m_Part->Offset()),
                         static_cast<LPARAM>(m_Total));
        return 1;
    }

    int OnComplete(int ok, const char*, const char*, size_t) override
    {
        const bool done = m_Part->End(ok != 0 && m_Use != REPLY_REFUSED);
        if (IsWindow(m_Window))
            SendMessageA(m_Window, WM_COMMAND, kDownloadDone, done ? 1 : 0);
        return 1;
    }

private:
    HWND m_Window;
    std::unique_ptr<CPartFile> m_Part;
    uint64_t m_Resumed;
    EReplyUse m_Use = REPLY_REFUSED;
    uint64_t m_Total = 0;
    DWORD m_LastShown = 0;
    bool m_Shown = false;
};

struct CDownloadParams {
    std::string Url;
    std::string SenderId;
    std::string Target;  // "" asks
    HWND Owner = nullptr;
};

class CDownloadWindow {
public:
    CDownloadWindow(HWND window, const CDownloadParams& params) : m_Window(window), m_Params(params) {}

    // False when the window is to close at once.
    bool Start();
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void ShowProgress(uint64_t done, uint64_t total);

private:
    bool IsOffer() const { return !m_Params.SenderId.empty(); }
    bool CheckUrl() const;
    bool ChooseTarget(const std::string& name, std::unique_ptr<CPartFile>* part);
    void Describe(CNetRequest* request, uint64_t resumeAt) const;
    bool Fetch(std::unique_ptr<CPartFile> part);
    // lParam of the completion: 0 failed, 1 complete, 2 complete and found
    // clean by a virus check already.
    void Finish(LPARAM outcome);
    void Label(int control, UINT text);

    HWND m_Window;
    CDownloadParams m_Params;
    std::string m_Target;
    int m_State = DOWNLOADING;
    DWORD m_Start = 0;
    V3ScanNames m_Scan = {};
};

void CDownloadWindow::ShowProgress(uint64_t done, uint64_t total)
{
    if (m_State != DOWNLOADING)
        return;
    const uint64_t elapsed = GetTickCount() - m_Start;
    SetDlgItemTextA(m_Window, IDC_DL_PROGRESS,
                    FileXfer_ProgressText(done, total, elapsed, Util_GetResString(IDS_DL_SPEED, 1)).c_str());
    SetDlgItemTextA(m_Window, IDC_DL_REMAINING, FileXfer_RemainingText(done, total, elapsed).c_str());
    if (total)
        SendDlgItemMessageA(m_Window, IDC_DL_BAR, PBM_SETPOS, static_cast<WPARAM>(done * 1000 / total), 0);
}

// The request as the request layer would send it: a resume asks for the
// rest, and an offer names its sender, whose token the standard headers
// then carry.
void CDownloadWindow::Describe(CNetRequest* request, uint64_t resumeAt) const
{
    request->SetUrl(m_Params.Url.c_str());
    request->SetMode(kNetModeSilent);
    if (resumeAt) {
        char range[64];
        snprintf(range, sizeof range, "bytes=%llu-", static_cast<unsigned long long>(resumeAt));
        request->AddHeader("Range", range);
    }
    if (IsOffer()) {
        const std::string& id = m_Params.SenderId;
        request->AddHeader("ToQPN", id.substr(0, id.find('@')).c_str());
        request->AddHeader("Toid", id.c_str());
        request->SetTargetId(id.c_str());
    }
}

// An offer comes straight from the sender's server, unless a proxy stands
// between the user and the peers; anything else goes through the request
// layer. False when the download could not start.
bool CDownloadWindow::Fetch(std::unique_ptr<CPartFile> part)
{
    const uint64_t resumeAt = part->Offset();
    if (IsOffer() && !Session_IsProxyInUse()) {
        CNetRequest described(nullptr, 1);
        Describe(&described, resumeAt);
        CSocketFetchJob job;
        described.Prepare(0, &job.Url, &job.Headers);
        job.Window = m_Window;
        job.ProgressMessage = kDownloadProgress;
        job.ProgressEveryMs = kProgressEveryMs;
        job.DoneCommand = kDownloadDone;
        unsigned connectMs = 0, idleMs = 0, totalMs = 0;
        NetLib_GetTimeouts(&connectMs, &idleMs, &totalMs);
        if (connectMs)
            job.ConnectMs = connectMs;
        if (idleMs)
            job.IdleMs = idleMs;
        return FileXfer_StartSocketFetch(job, std::move(part));
    }
    CDownloadWindowRequest* request = new (std::nothrow) CDownloadWindowRequest(m_Window, std::move(part));
    if (!request)
        return false;
    Describe(request, resumeAt);
    request->Send();
    return true;
}

void CDownloadWindow::Label(int control, UINT text)
{
    SetDlgItemTextA(m_Window, control, Util_GetResString(text, 1));
}

bool CDownloadWindow::CheckUrl() const
{
    if (!IsOffer()) {
        const std::string& url = m_Params.Url;
        return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
    }
    MsgPeerInfo sender;
    const MSGCORELINK& program = MsgCore_Get();
    if (!program.FindContact || !program.FindContact(m_Params.SenderId.c_str(), &sender))
        return false;
    return FileXfer_IsOfferUrlAllowed(m_Params.Url, sender.Url);
}

bool CDownloadWindow::ChooseTarget(const std::string& name, std::unique_ptr<CPartFile>* part)
{
    std::unique_ptr<CPartFile> file(new (std::nothrow) CPartFile);
    if (!file)
        return false;
    if (!m_Params.Target.empty()) {
        m_Target = m_Params.Target;
        if (!file->Open(m_Target)) {
            Tell(m_Window, IDS_DL_CANNOT_CREATE, "", 182);
            return false;
        }
        *part = std::move(file);
        return true;
    }
    std::vector<char> path(MAX_PATH * 4, '\0');
    snprintf(path.data(), path.size(), "%s", name.c_str());
    const std::string filter = std::string(Util_GetResString(184, 1)) + '\0' + "*.*" + '\0' + '\0';
    for (;;) {
        OPENFILENAMEA save = {};
        save.lStructSize = sizeof save;
        save.hwndOwner = m_Window;
        save.lpstrFilter = filter.c_str();
        save.lpstrFile = path.data();
        save.nMaxFile = static_cast<DWORD>(path.size());
        save.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER;
        if (!GetSaveFileNameA(&save))
            return false;
        m_Target = path.data();
        if (file->Open(m_Target)) {
            *part = std::move(file);
            return true;
        }
        Tell(m_Window, IDS_DL_CANNOT_CREATE, "", 182);
    }
}

bool CDownloadWindow::Start()
{
    ShowWindow(GetDlgItem(m_Window, IDC_DL_OPEN), SW_HIDE);
    Label(IDC_DL_CLOSE, IDS_DL_CLOSE_RUNNING);
    for (int control : {IDC_DL_NAME, IDC_DL_FOLDER, IDC_DL_PROGRESS, IDC_DL_REMAINING})
        SetDlgItemTextA(m_Window, control, "");
    SetWindowTextA(m_Window, Util_GetResString(IDS_DL_TITLE, 1));
    SendDlgItemMessageA(m_Window, IDC_DL_BAR, PBM_SETRANGE32, 0, 1000);

    const std::string name = FileXfer_DefaultName(m_Params.Url, IsOffer());
    if ((IsOffer() && name.empty()) || !CheckUrl()) {
        Tell(m_Params.Owner, IDS_DL_REFUSED_URL, m_Params.Url, 182);
        return false;
    }
    std::unique_ptr<CPartFile> part;
    if (!ChooseTarget(name, &part))
        return false;

    const size_t slash = m_Target.find_last_of('\\');
    SetDlgItemTextA(m_Window, IDC_DL_NAME, slash == std::string::npos ? m_Target.c_str() : m_Target.c_str() + slash + 1);
    SetDlgItemTextA(m_Window, IDC_DL_FOLDER, slash == std::string::npos ? "" : m_Target.substr(0, slash + 1).c_str());
    SetDlgItemTextA(m_Window, IDC_DL_SENDER, m_Params.SenderId.c_str());

    m_Start = GetTickCount();
    if (!Fetch(std::move(part)))
        return false;
    Look_SkinDialog(m_Window);
    return true;
}

void CDownloadWindow::Finish(LPARAM outcome)
{
    const bool ok = outcome != 0;
    m_State = FINISHED;
    for (int control : {IDC_DL_BAR, IDC_DL_BAR_LABEL, IDC_DL_PROGRESS})
        ShowWindow(GetDlgItem(m_Window, control), SW_HIDE);
    Label(IDC_DL_CLOSE, IDS_DL_CLOSE);
    ShowWindow(GetDlgItem(m_Window, IDC_DL_CLOSE), SW_SHOW);
    if (!ok) {
        SetWindowTextA(m_Window, Util_GetResString(228, 1));
        Label(IDC_DL_REMAINING, IDS_DL_RESULT_FAILED);
        if (IsOffer())
            Tell(m_Window, IDS_DL_FAILED_OFFER, "", 228);
        else
            Tell(m_Window, IDS_DL_FAILED_URL, m_Params.Url, 228);
        return;
    }
    SetWindowTextA(m_Window, Util_GetResString(IDS_DL_TITLE_DONE, 1));
    ShowWindow(GetDlgItem(m_Window, IDC_DL_REMAINING), SW_HIDE);
    // Every received file is checked; it opens only when the check passed
    // (a file the user chose not to repair stays unopenable).
    bool clean = outcome == 2;
    if (clean) {
        Bind_ShowReceivedFileClean(m_Window);
    } else {
        clean = Bind_ScanReceivedFile(m_Window, m_Target.c_str(), &m_Scan) != 0;
        if (clean && Bind_IsV3EngineReady()) {
            V3ScanNames again = {};
            clean = Bind_CheckV3File(m_Target.c_str(), &again) == V3CHECK_CLEAN;
        }
    }
    if (!clean) {
        ShowWindow(GetDlgItem(m_Window, IDC_DL_REMAINING), SW_SHOW);
        Label(IDC_DL_REMAINING, IDS_DL_NOT_OPENABLE);
        return;
    }
    char program[MAX_PATH] = "";
    if (GetFileAttributesA(m_Target.c_str()) != INVALID_FILE_ATTRIBUTES &&
        reinterpret_cast<INT_PTR>(FindExecutableA(m_Target.c_str(), nullptr, program)) > 32) {
        Label(IDC_DL_OPEN, IDS_DL_OPEN);
        ShowWindow(GetDlgItem(m_Window, IDC_DL_OPEN), SW_SHOW);
    }
}

void CDownloadWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case kDownloadDone:
        if (m_State == DOWNLOADING)
            Finish(lParam == 1 || lParam == 2 ? lParam : 0);
        break;
    case IDC_DL_OPEN:
        if (m_State == FINISHED && IsWindowVisible(GetDlgItem(m_Window, IDC_DL_OPEN))) {
            ShellExecuteA(m_Params.Owner, "open", m_Target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            DestroyWindow(m_Window);
        }
        break;
    case IDC_DL_CLOSE:
    case IDCANCEL:
        DestroyWindow(m_Window);
        break;
    default:
        break;
    }
}

INT_PTR CALLBACK DownloadDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* download = reinterpret_cast<CDownloadWindow*>(GetWindowLongPtrA(window, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        download = new (std::nothrow) CDownloadWindow(window, *reinterpret_cast<const CDownloadParams*>(lParam));
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(download));
        return TRUE;
    }
    case WM_COMMAND:
        if (download)
            download->OnCommand(wParam, lParam);
        return TRUE;
    case kDownloadProgress:
        if (download)
            download->ShowProgress(static_cast<uint64_t>(wParam), static_cast<uint64_t>(lParam));
        return TRUE;
    case WM_DESTROY:
        delete download;
        SetWindowLongPtrA(window, DWLP_USER, 0);
        return FALSE;
    default:
        break;
    }
    return Look_DefDlgProc(window, message, wParam, lParam);
}

}  // namespace

HWND FileXfer_OpenDownloadWindowTo(HWND owner, const char* url, const char* senderId, const char* target)
{
    CDownloadParams params;
    params.Url = url ? url : "";
    params.SenderId = senderId ? senderId : "";
    params.Target = target ? target : "";
    params.Owner = owner;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    HWND window = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_FILE_DOWNLOAD), owner, DownloadDlgProc,
                                     reinterpret_cast<LPARAM>(&params));
    if (!window)
        return nullptr;
    auto* download = reinterpret_cast<CDownloadWindow*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!download) {
        DestroyWindow(window);
        return nullptr;
    }
    ShowWindow(window, SW_SHOW);
    if (!download->Start()) {
        DestroyWindow(window);
        return nullptr;
    }
    return window;
}

int FileXfer_OpenDownloadWindow(HINSTANCE, HWND owner, const char* url, const char* senderId)
{
    FileXfer_OpenDownloadWindowTo(owner, url, senderId, nullptr);
    return 1;
}
