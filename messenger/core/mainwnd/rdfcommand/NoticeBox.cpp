#include "NoticeBox.h"

#include "AniGifWnd.h"
#include "Base64.h"
#include "DoNotShow.h"
#include "MainState.h"
#include "NoticeIds.h"
#include "RdfCommand.h"
#include "ResString.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "TextReplace.h"
#include "UrlOpener.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

HWND g_Box = nullptr;
int (*g_Download)(const char* url) = nullptr;

// The picture window's object outlives every box; each box gives it a
// window of its own.
CAniGifWnd& Picture()
{
    static CAniGifWnd picture;
    return picture;
}

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

bool PropertyIs(RDF_Resource node, const char* name, const char* value)
{
    const char* text = node ? RDF_GetProperty(node, name) : nullptr;
    return text && strcmp(text, value) == 0;
}

RDF_Resource NodeOf(HWND dialog)
{
    return reinterpret_cast<RDF_Resource>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The base64 body when there is one, else the plain one; lines end in CR
// LF as the edit control wants them.
std::string BodyText(RDF_Resource node)
{
    std::string text;
    const char* encoded = RDF_GetProperty(node, "MBEText");
    bool decoded = false;
    if (!IsEmpty(encoded)) {
        std::vector<char> buffer(strlen(encoded) / 4 * 3 + 4);
        const int length = Base64_Decode(encoded, buffer.data());
        if (length >= 0) {
            text.assign(buffer.data(), static_cast<size_t>(length));
            decoded = true;
        }
    }
    if (!decoded) {
        const char* plain = RDF_GetProperty(node, "MBText");
        text = plain ? plain : "";
    }
    return Util_ToCrLf(text);
}

void SetButtons(HWND dialog, RDF_Resource node)
{
    bool twoButtons = true;
    if (PropertyIs(node, "MBType", "MB_YESNO")) {
        SetDlgItemTextA(dialog, IDOK, Util_GetResString(IDS_NOTICE_YES, 1));
        SetDlgItemTextA(dialog, IDCANCEL, Util_GetResString(IDS_NOTICE_NO, 1));
    } else if (PropertyIs(node, "MBType", "MB_GOCLOSE")) {
        const char* label = RDF_GetProperty(node, "MBGoText");
        SetDlgItemTextA(dialog, IDOK, IsEmpty(label) ? Util_GetResString(IDS_NOTICE_GO, 1) : label);
        SetDlgItemTextA(dialog, IDCANCEL, Util_GetResString(IDS_NOTICE_CLOSE, 1));
    } else if (PropertyIs(node, "MBType", "MB_DOWNLOADCLOSE")) {
        const char* label = RDF_GetProperty(node, "MBDownloadText");
        SetDlgItemTextA(dialog, IDOK, IsEmpty(label) ? Util_GetResString(IDS_NOTICE_DOWNLOAD, 1) : label);
        SetDlgItemTextA(dialog, IDCANCEL, Util_GetResString(IDS_NOTICE_CLOSE, 1));
    } else {
        SetDlgItemTextA(dialog, IDCANCEL, Util_GetResString(IDS_NOTICE_OK, 1));
        twoButtons = false;
    }
    // Without an action the first button would do nothing.
    const bool hasAction = !IsEmpty(RDF_GetProperty(node, "MBURL")) || !IsEmpty(RDF_GetProperty(node, "MBCommand"));
    if (!twoButtons || !hasAction)
        ShowWindow(GetDlgItem(dialog, IDOK), SW_HIDE);
}

// The picture sits left of the anchor control, level with the first
// button and as large; it shows once its picture has come.
void ShowLinkedPicture(HWND dialog, RDF_Resource node)
{
    if (!RDF_GetProperty(node, "MBLBimgname"))
        return;
    RECT anchor = {}, button = {};
    GetWindowRect(GetDlgItem(dialog, IDC_NOTICE_PICTURE_PLACE), &anchor);
    GetWindowRect(GetDlgItem(dialog, IDOK), &button);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&anchor), 2);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&button), 2);
    CAniGifWnd& picture = Picture();
    if (!picture.Create(dialog, anchor.left, button.top, button.right - button.left, button.bottom - button.top,
                        kNoticePictureId, 1))
        return;
    char id[32];
    snprintf(id, sizeof id, "MBLB:%lu", GetTickCount());
    RDF_Resource item = RDF_GetResource(RDFLib_GetDB(), id, 1);
    if (!item)
        return;
    const struct {
        const char* From;
        const char* To;
        bool Url;
    } copies[] = {{"MBLBimgname", "imgname", false}, {"MBLBimgsrc", "imgsrc", true}, {"MBLBTooltip", "Tooltip", false},
                  {"MBLBURL", "url", true}, {"MBLBCreatedDate", "CreatedDate", false}};
    for (const auto& copy : copies) {
        const char* value = copy.Url ? RDF_GetPropertyUrl(node, copy.From) : RDF_GetProperty(node, copy.From);
        RDF_SetProperty(item, copy.To, value ? value : "");
    }
    picture.ShowItem(item);
}

void Init(HWND dialog, RDF_Resource node)
{
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(node));
    if (!node) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    const char* caption = RDF_GetProperty(node, "MBCaption");
    if (caption)
        SetWindowTextA(dialog, caption);
    SetDlgItemTextA(dialog, IDC_NOTICE_TEXT, BodyText(node).c_str());
    SetButtons(dialog, node);
    ShowLinkedPicture(dialog, node);
    ShowWindow(GetDlgItem(dialog, IDC_NOTICE_NEVER), Cmd_WasShown(node) ? SW_SHOW : SW_HIDE);
    Look_SkinDialog(dialog);
}

void ApplyNeverShow(HWND dialog)
{
    if (IsDlgButtonChecked(dialog, IDC_NOTICE_NEVER) == BST_CHECKED)
        Cmd_SetNeverShow(NodeOf(dialog), 1);
}

// The node's message, else its address: downloaded or opened.
void RunAction(RDF_Resource node)
{
    const char* command = RDF_GetProperty(node, "MBCommand");
    if (!IsEmpty(command) && (strcmp(command, "PostMessage") == 0 || strcmp(command, "SendMessage") == 0)) {
        Cmd_SendRdfMessage(node, command);
        return;
    }
    const char* url = RDF_GetPropertyUrl(node, "MBURL");
    if (IsEmpty(url))
        return;
    if (PropertyIs(node, "MBType", "MB_DOWNLOADCLOSE")) {
        if (g_Download)
            g_Download(url);
    } else {
        Cmd_OpenUrl(url, node, nullptr);
    }
}

void Press(HWND dialog, UINT button)
{
    ApplyNeverShow(dialog);
    RDF_Resource node = NodeOf(dialog);
    // The box goes first: the action may open the next one.
    DestroyWindow(dialog);
    if (node && (PropertyIs(node, "MBType", "MB_OK") || button == IDOK))
        RunAction(node);
}

}  // namespace

INT_PTR CALLBACK Cmd_NoticeBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        Init(dialog, reinterpret_cast<RDF_Resource>(lParam));
        // The focus goes to the action, else to the close button.
        HWND action = GetDlgItem(dialog, IDOK);
        const bool shown = (GetWindowLongA(action, GWL_STYLE) & WS_VISIBLE) != 0;
        SetFocus(shown ? action : GetDlgItem(dialog, IDCANCEL));
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            Press(dialog, LOWORD(wParam));
            return TRUE;
        case kNoticePictureId:
            ApplyNeverShow(dialog);
            Cmd_RunRdfCommand(reinterpret_cast<RDF_Resource>(lParam));
            return TRUE;
        default:
            break;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_NOTICE_NEVER)) {
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        }
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        SetBkMode(dc, OPAQUE);
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    case WM_DESTROY:
        if (g_Box == dialog)
            g_Box = nullptr;
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

int Cmd_ShowNoticeBox(HWND parent, RDF_Resource node)
{
    if (!node)
        return 0;
    // The open box may be the window that asks: it goes first.
    if (g_Box)
        DestroyWindow(g_Box);
    if (!parent || !IsWindow(parent))
        parent = Main_GetWindow();
    HWND box = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_NOTICE_BOX), parent, Cmd_NoticeBoxDlgProc,
                                  reinterpret_cast<LPARAM>(node));
    if (!box)
        return 0;
    g_Box = box;
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
    SetActiveWindow(box);
    return 1;
}

void Cmd_SetNoticeDownload(int (*download)(const char* url))
{
    g_Download = download;
}

HWND Cmd_GetNoticeBox(void)
{
    return g_Box;
}
