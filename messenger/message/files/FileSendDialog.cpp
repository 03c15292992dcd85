#include "FileSendDialog.h"

#include "FileRows.h"
#include "OfferFiles.h"
#include "OfferText.h"

#include "BuddyPicker.h"
#include "FileXferIds.h"
#include "ListColumn.h"
#include "MessageIds.h"
#include "MsgConvIds.h"
#include "MsgCoreLink.h"
#include "MsgSendIds.h"
#include "SendDialogBase.h"
#include "SendLoop.h"

#include "FolderMacros.h"
#include "ResString.h"
#include "Session.h"
#include "SharedFileSet.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"

#include <commdlg.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

class CFileSendDialog : public CSendDialogBase, public IMsgSendHost {
public:
    CFileSendDialog(HWND window, const SendDialogParams& params)
        : CSendDialogBase(window, params, IDC_FILE_TEXT, IDC_FILE_RECIPIENTS, "FileSend"), m_Loop(window, this)
    {
    }

    void Init() override;
    void Destroy() override;
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    int SendTo(const char* id, int online, const char* url, int networkId) override;
    bool ConfirmOnPhone(const char*) override { return true; }
    void SendFinished(int failures) override;

protected:
    void AddLayoutItems() override;
    int MinimumHeight() const override { return 250; }

private:
    HWND List() const { return GetDlgItem(m_Window, IDC_FILE_LIST); }
    int RowCount() const { return static_cast<int>(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0)); }
    std::vector<std::string> Paths() const;
    void AddFile(const char* path);
    void PickFile();
    void RemoveSelected();
    void Send();

    CMsgSendLoop m_Loop;
    std::string m_SendText;
    HIMAGELIST m_Images = nullptr;
    // The offers of the send under way, withdrawn when it did not go out.
    std::string m_PendingId;
    std::vector<std::string> m_PendingPaths;
};

void CFileSendDialog::Init()
{
    CSendDialogBase::Init();
    SetDlgItemTextA(m_Window, IDC_FILE_PRODUCT, Util_GetResString(IDS_FILE_PRODUCT_NOTE, 1));
    m_Images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
    HWND list = List();
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_Images));
    RECT area;
    GetClientRect(list, &area);
    Util_AddListColumn(list, 0, nullptr, area.right - GetSystemMetrics(SM_CXVSCROLL));
    if (m_Params.File)
        AddFile(m_Params.File);
    DragAcceptFiles(m_Window, TRUE);
}

void CFileSendDialog::AddLayoutItems()
{
    m_Layout.AddItem(IDC_FILE_TO_LABEL, LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDC_FILE_LIST, LAYOUT_MOVE_Y | LAYOUT_STRETCH_X, -1);
    m_Layout.AddItem(IDC_FILE_PRODUCT, LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDC_FILE_ADD, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDC_FILE_REMOVE, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
    m_Layout.AddItem(IDC_FILE_SEND, LAYOUT_MOVE_X | LAYOUT_MOVE_Y, -1);
}

void CFileSendDialog::Destroy()
{
    CSendDialogBase::Destroy();
    FileXfer_ReleaseFileRows(List());
    if (m_Images)
        ImageList_Destroy(m_Images);
    m_Images = nullptr;
}

std::vector<std::string> CFileSendDialog::Paths() const
{
    std::vector<std::string> paths;
    for (int i = 0; i < RowCount(); ++i)
        if (const char* path = FileXfer_GetFilePath(List(), i))
            paths.push_back(path);
    return paths;
}

void CFileSendDialog::AddFile(const char* path)
{
    FileXfer_AddFileRow(List(), m_Images, path);
    EnableWindow(GetDlgItem(m_Window, IDC_FILE_ADD), RowCount() < kMaxListedFiles);
}

void CFileSendDialog::PickFile()
{
    if (RowCount() >= kMaxListedFiles)
        return;
    std::string filter = std::string(Util_GetResString(IDS_MSG_ALL_FILES, 1)) + '\0' + "*.*" + '\0' +
                         Util_GetResString(IDS_FILE_ZIP_FILTER, 1) + '\0' + "*.zip" + '\0' + '\0';
    char path[MAX_PATH] = "";
    OPENFILENAMEA open = {};
    open.lStructSize = sizeof open;
    open.hwndOwner = m_Window;
    open.lpstrFilter = filter.c_str();
    open.lpstrFile = path;
    open.nMaxFile = sizeof path;
    open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
    if (GetOpenFileNameA(&open))
        AddFile(path);
}

void CFileSendDialog::RemoveSelected()
{
    const int selected = static_cast<int>(SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (selected < 0) {
        SendDlg_Box(m_Window, IDS_FILE_SELECT_TO_REMOVE, "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    FileXfer_RemoveFileRow(List(), selected);
    EnableWindow(GetDlgItem(m_Window, IDC_FILE_ADD), RowCount() < kMaxListedFiles);
}

void CFileSendDialog::Send()
{
    if (m_Loop.IsSending())
        return;
    const std::vector<std::string> paths = Paths();
    if (paths.empty()) {
        SendDlg_Box(m_Window, IDS_FILE_NONE_LISTED, "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    for (const std::string& path : paths) {
        COfferedFile file;
        const OfferFileCheck check = FileXfer_CheckOfferFile(path, &file);
        if (check != OFFER_FILE_OK) {
            SendDlg_Box(m_Window, check == OFFER_FILE_EMPTY ? IDS_FILE_LISTED_EMPTY : IDS_FILE_LISTED_UNREADABLE, path,
                        MB_OK | MB_ICONWARNING);
            return;
        }
    }
    TakeSendText(IDC_FILE_SEND, &m_SendText);
    StartSendLoop(&m_Loop, RecipientText(), IDC_FILE_SEND);
}

int CFileSendDialog::SendTo(const char* id, int online, const char* url, int networkId)
{
    if (!online) {
        MsgPeerInfo info;
        const bool known = MsgCore_Get().FindContact && MsgCore_Get().FindContact(id, &info);
        SendDlg_Box(m_Window, IDS_FILE_NOT_ONLINE, known && !info.NickName.empty() ? info.NickName : id,
                    MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    const std::string& text = m_SendText;
    if (text.empty()) {
        SendDlg_Box(m_Window, IDS_MSG_NO_TEXT, "", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    COfferBuild offer;
    UINT failure = 0;
    if (!FileXfer_BuildOffer(Paths(), g_Session.GetLocalUrl(), FontAttributes(), &offer, &failure)) {
        SendDlg_Box(m_Window, failure, "", MB_OK | MB_ICONWARNING);
        return 0;
    }
    if (failure)
        SendDlg_Box(m_Window, failure, "", MB_OK | MB_ICONWARNING);
    const int sent = MsgCore_Get().SendMessage(m_Window, id, online, url, networkId,
                                               Util_GetResString(IDS_MSGTYPE_FILEOFFER, 0), text.c_str(),
                                               offer.MainPath.c_str(), 1, offer.Attributes.c_str());
    if (sent > 0) {
        // Only an offer that went out opens its files to the recipient.
        m_PendingId = id;
        m_PendingPaths = offer.OfferedPaths;
        for (const std::string& path : m_PendingPaths)
            g_SharedFileSet.Add(path.c_str(), id);
    }
    return sent;
}

void CFileSendDialog::SendFinished(int failures)
{
    if (!failures) {
        EndDialog(m_Window, 1);
        return;
    }
    EnableSend(true, IDC_FILE_SEND);
}

INT_PTR CFileSendDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
    case IDC_FILE_SEND:
        Send();
        return TRUE;
    case IDCANCEL:
        EndDialog(m_Window, 2);
        return TRUE;
    case IDC_FILE_ADD:
        PickFile();
        return TRUE;
    case IDC_FILE_REMOVE:
        RemoveSelected();
        return TRUE;
    case IDC_MSG_PICK:
        Msg_ShowBuddyPicker(m_Window, IDC_FILE_RECIPIENTS, 1, 1, 0);
        return TRUE;
    case kMsgSendEnded:
        // An offer the recipient never got is withdrawn.
        if (!lParam)
            for (const std::string& path : m_PendingPaths)
                g_SharedFileSet.Remove(path.c_str(), m_PendingId.c_str());
        m_PendingPaths.clear();
        m_Loop.OnSendEnded(lParam);
        return TRUE;
    case kMsgStatusReply:
        m_Loop.OnStatusReply(reinterpret_cast<RDF_Resource>(lParam));
        return TRUE;
    default:
        return m_Row.OnCommand(wParam) ? TRUE : FALSE;
    }
}

INT_PTR CFileSendDialog::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_DROPFILES)
        return FALSE;
    HDROP drop = reinterpret_cast<HDROP>(wParam);
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    if (length) {
        std::vector<char> path(length + 1, '\0');
        DragQueryFileA(drop, 0, path.data(), length + 1);
        FileXfer_AddFileRow(List(), m_Images, path.data());
    }
    DragFinish(drop);
    return TRUE;
}

CSendDialogBase* MakeFileDialog(HWND window, const SendDialogParams& params)
{
    return new CFileSendDialog(window, params);
}

}  // namespace

INT_PTR FileXfer_OpenSendDialog(HWND owner, const char* ids, const char* display, const char* file)
{
    SendDialogParams params = {ids, display, nullptr, false, file};
    SendDialogStart start = {MakeFileDialog, &params};
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    (void)richEdit;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_FILE_SEND), owner, SendDlg_Proc,
                           reinterpret_cast<LPARAM>(&start));
}

INT_PTR FileXfer_OpenSendForFile(HINSTANCE, HWND owner, const char* path)
{
    if (!Upg_IsNonEmptyFile(path))
        return 0;
    std::string plain = path;
    if (plain.size() >= 2 && plain.front() == '"' && plain.back() == '"')
        plain = plain.substr(1, plain.size() - 2);
    return FileXfer_OpenSendDialog(owner, nullptr, nullptr, plain.c_str());
}
