#include "FortuneViews.h"

#include "FortuneIds.h"
#include "FortuneViewParts.h"
#include "ListColumn.h"
#include "MainMessages.h"
#include "NetLib.h"
#include "ResString.h"
#include "SkinnedFrame.h"
#include "TreeOpeners.h"
#include "rdflib.h"

#include <commctrl.h>


namespace {

const WPARAM kNickReply = 1124;
const COLORREF kCellBackground = RGB(234, 242, 255);

struct CPairParam {
    const Fortune_CompatRecord* User;
    const Fortune_CompatRecord* Other;
    HINSTANCE Resources;
    HIMAGELIST Images;
};

struct CColumn {
    unsigned Text;
    int Score;  // index into the results' scores
};
const CColumn kCouple[] = {{456, 0}, {457, 1}, {458, 2}, {459, 3}, {460, 4}, {461, 7}};
const CColumn kFriend[] = {{456, 0}, {2220, 1}, {2222, 2}, {459, 3}, {2221, 5}};

const char* ResText(unsigned id)
{
    return Util_GetResString(id, 1);
}

bool IsCouple(const CPairParam* param)
{
    return param->User->Gender != param->Other->Gender;
}

// Row 0 the categories, row 1 their grade pictures; the first column is
// hidden, so column c uses bitmap set c.
void FillPairList(HWND list, const CPairParam* param, const Fortune_CompatResults& results)
{
    const bool couple = IsCouple(param);
    const CColumn* columns = couple ? kCouple : kFriend;
    const int count = couple ? 6 : 5;
    const int width = couple ? 65 : 72;
    Util_AddListColumn(list, 0, "", 0);
    for (int c = 1; c <= count; ++c)
        Util_AddListColumn(list, c, "", width);
    FortuneList_InsertRow(list, 0, "", -1);
    FortuneList_InsertRow(list, 1, "", -1);
    for (int c = 1; c <= count; ++c) {
        FortuneList_SetCell(list, 0, c, ResText(columns[c - 1].Text), -1);
        FortuneList_SetCell(list, 1, c, "", Fortune_GradeImage(c, results.Score[columns[c - 1].Score]));
    }
}

BOOL OnInit(HWND dialog, CPairParam* param)
{
    SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(param));
    Fortune_CompatResults results = {};
    Fortune_CompatScores(param->User, param->Other, &results);
    param->Images = Fortune_LoadGradeImages(param->Resources, 0);
    HWND list = GetDlgItem(dialog, IDC_FORTUNE_LIST);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES);
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(param->Images));
    SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, kCellBackground);
    SetDlgItemTextA(dialog, IDC_FORTUNE_NAME, param->Other->Name);
    SetDlgItemTextA(dialog, IDC_FORTUNE_ID, param->Other->Id);
    SetDlgItemTextA(dialog, IDC_FORTUNE_AGE, param->Other->Age);
    FillPairList(list, param, results);
    SetDlgItemTextA(dialog, IDC_FORTUNE_TEXT, Fortune_ExplanationText(&results, IsCouple(param), ResText).c_str());
    if (!param->Other->Name[0])
        Fortune_AskProfile(dialog, param->Other->Id, kNickReply);
    Look_SkinDialog(dialog);
    // The explanation is read, not edited: no selection over it.
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    return FALSE;
}

void OnNickReply(HWND dialog, RDF_Resource reply)
{
    RDF_Resource first = reply ? RDF_GetFirstResult(reply) : nullptr;
    const char* nick = first ? RDF_GetProperty(first, "NickName") : nullptr;
    if (nick && *nick)
        SetDlgItemTextA(dialog, IDC_FORTUNE_NAME, nick);
}

INT_PTR CALLBACK CompatibilityDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    CPairParam* param = reinterpret_cast<CPairParam*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        return OnInit(dialog, reinterpret_cast<CPairParam*>(lParam));
    case WM_COMMAND:
        if (!param)
            break;
        switch (LOWORD(wParam)) {
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kNickReply:
            OnNickReply(dialog, Main_RecordParam<RDF_Resource>(lParam));
            return TRUE;
        case IDC_FORTUNE_USER_MENU:
            Tree_ShowUserMenu(dialog, IDC_FORTUNE_USER_MENU, param->Other->Id, 0, 0);
            return TRUE;
        case IDC_FORTUNE_TALK_MENU:
            Tree_ShowUserTalkMenu(dialog, IDC_FORTUNE_TALK_MENU, param->Other->Id, 0, 0, 1);
            return TRUE;
        default:
            Tree_RunUserCommand(dialog, LOWORD(wParam), param->Other->Id, nullptr, 40344);
            return TRUE;
        }
    case WM_DESTROY:
        NetLib_CancelRequests(dialog);
        if (param && param->Images)
            ImageList_Destroy(param->Images);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR Fortune_ShowPairView(HWND owner, HINSTANCE resources, const Fortune_CompatRecord* user,
                             const Fortune_CompatRecord* other)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    CPairParam param = {user, other, resources, nullptr};
    const char* form = user->Gender == other->Gender ? "FRIENDVIEW" : "COUPLEVIEW";
    return DialogBoxParamA(resources, form, owner, CompatibilityDialog, reinterpret_cast<LPARAM>(&param));
}
