// The InstantBuddy and PartnerBuddy option dialogs.
#include "PartnerOptions.h"

#include "PageControls.h"
#include "PartnerQueries.h"
#include "ProfileCodes.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SearchIds.h"
#include "Session.h"
#include "MainState.h"
#include "SkinRes.h"
#include "SkinnedFrame.h"
#include "rdflib.h"

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

const UINT kInstantReply = 40397;
const UINT kPartnerReply = 40396;
const int kEditChars = 99;

// A list without a code table: its first text and its row count.
struct CWishList {
    UINT FirstText;
    int Rows;
};

// One control of a dialog: an edit (List null and CodeList < 0) or a list.
struct CWishControl {
    int Id;
    const char* Line;
    const char* Stored;
    int CodeList;
    const CWishList* List;
};

const CWishList kStyle = {IDS_WISH_STYLE_FIRST, 11};
const CWishList kWhen = {IDS_WISH_WHEN_FIRST, 7};
const CWishList kWhat = {IDS_WISH_WHAT_FIRST, 12};
const CWishList kSchool = {IDS_WISH_SCHOOL_FIRST, 10};
const CWishList kCharacter = {IDS_WISH_CHARACTER_FIRST, 9};
const CWishList kMarriage = {IDS_WISH_MARRIAGE_FIRST, 3};
const CWishList kReligion = {IDS_WISH_RELIGION_FIRST, 6};
const CWishList kBlood = {IDS_WISH_BLOOD_FIRST, 5};

const CWishControl kInstantControls[] = {
    {IDC_WISH_FROM_AGE, "OpFromAge", "OpFromAge", -1, nullptr},
    {IDC_WISH_TO_AGE, "OpToAge", "OpToAge", -1, nullptr},
    {IDC_WISH_STYLE, "OpStyle", "OpStyle", -1, &kStyle},
    {IDC_SEARCH_REGION, "OpRegion", "OpRegion", CODELIST_FIXED_REGION, nullptr},
    {IDC_SEARCH_GENDER, "OpGender", "OpGender", CODELIST_GENDER, nullptr},
    {IDC_WISH_WHEN, "When", "When", -1, &kWhen},
    {IDC_WISH_WHAT, "What", "What", -1, &kWhat},
};

// The service reads the school career's line as spelt here.
const CWishControl kPartnerControls[] = {
    {IDC_WISH_FROM_AGE, "OpFromAge", "OpFromAge", -1, nullptr},
    {IDC_WISH_TO_AGE, "OpToAge", "OpToAge", -1, nullptr},
    {IDC_WISH_FROM_HEIGHT, "OpFromHeight", "OpFromHeight", -1, nullptr},
    {IDC_WISH_TO_HEIGHT, "OpToHeight", "OpToHeight", -1, nullptr},
    {IDC_WISH_STYLE, "OpStyle", "OpStyle", -1, &kStyle},
    {IDC_SEARCH_OCCUPATION, "OpOccupation", "OpOccupation", CODELIST_FIXED_OCCUPATION, nullptr},
    {IDC_WISH_SCHOOL, "OpScoolCareer", "OpSchoolCareer", -1, &kSchool},
    {IDC_WISH_CHARACTER, "OpCharacter", "OpCharacter", -1, &kCharacter},
    {IDC_SEARCH_HOBBY, "OpInterest", "OpInterest", CODELIST_INTEREST, nullptr},
    {IDC_WISH_MARRIAGE, "OpMarriage", "OpMarriage", -1, &kMarriage},
    {IDC_SEARCH_REGION, "OpRegion", "OpRegion", CODELIST_FIXED_REGION, nullptr},
    {IDC_WISH_RELIGION, "OpReligion", "OpReligion", -1, &kReligion},
    {IDC_WISH_BLOOD, "OpBloodType", "OpBloodType", -1, &kBlood},
};

struct CWishDialog {
    UINT Template;
    UINT ResourceText;
    UINT ReplyCommand;
    const CWishControl* Controls;
    size_t Count;
    bool Partner;
    CRdfRequest* Request;
};

CWishDialog g_Instant = {IDD_INSTANT_BUDDY, IDS_SEARCH_INSTANT_OPTION, kInstantReply, kInstantControls,
                         sizeof kInstantControls / sizeof kInstantControls[0], false, nullptr};
CWishDialog g_Partner = {IDD_PARTNER_BUDDY, IDS_SEARCH_PARTNER_OPTION, kPartnerReply, kPartnerControls,
                         sizeof kPartnerControls / sizeof kPartnerControls[0], true, nullptr};

RDF_Resource OptionResource(const CWishDialog& wish)
{
    return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(wish.ResourceText, 0), 1);
}

int StoredNumber(RDF_Resource options, const char* name)
{
    const char* value = RDF_GetProperty(options, name);
    return value ? atoi(value) : 0;
}

bool IsEdit(const CWishControl& control)
{
    return control.CodeList < 0 && !control.List;
}

void FillList(HWND dialog, const CWishControl& control)
{
    if (control.CodeList >= 0) {
        Search_FillCodeCombo(dialog, control.Id, control.CodeList);
        return;
    }
    HWND combo = GetDlgItem(dialog, control.Id);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int code = 0; code < control.List->Rows; ++code) {
        const char* label = code ? Util_GetResString(control.List->FirstText + static_cast<UINT>(code) - 1, 1) : "";
        const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
        if (index >= 0)
            SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), code);
    }
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void OnInit(HWND dialog, const CWishDialog& wish)
{
    RDF_Resource options = OptionResource(wish);
    const bool stored = RDF_GetProperty(options, "Option") != nullptr;
    for (size_t i = 0; i < wish.Count; ++i) {
        const CWishControl& control = wish.Controls[i];
        const int value = stored ? StoredNumber(options, control.Stored) : 0;
        if (IsEdit(control)) {
            SendDlgItemMessageA(dialog, control.Id, EM_LIMITTEXT, kEditChars, 0);
            if (value != 0)
                SetDlgItemInt(dialog, control.Id, static_cast<UINT>(value), FALSE);
        } else {
            FillList(dialog, control);
            Search_SelectCode(dialog, control.Id, value);
        }
    }
    if (wish.Partner) {
        const int matchType = stored ? StoredNumber(options, "MatchType") : 0;
        CheckRadioButton(dialog, IDC_WISH_MATCH_0, IDC_WISH_MATCH_1, matchType == 1 ? IDC_WISH_MATCH_1 : IDC_WISH_MATCH_0);
    } else {
        CheckRadioButton(dialog, IDC_WISH_RADIO_A, IDC_WISH_RADIO_B, IDC_WISH_RADIO_A);
    }
    Look_SkinDialog(dialog);
}

// The wanted values as entered, stored into the option resource on the way.
std::vector<WishValue> ReadWishes(HWND dialog, const CWishDialog& wish, RDF_Resource options)
{
    std::vector<WishValue> wishes;
    for (size_t i = 0; i < wish.Count; ++i) {
        const CWishControl& control = wish.Controls[i];
        WishValue value = {control.Line, std::string(), false};
        if (IsEdit(control)) {
            value.Value = Search_EditText(dialog, control.Id).substr(0, kEditChars);
            value.Given = !value.Value.empty();
        } else {
            const LRESULT row = SendDlgItemMessageA(dialog, control.Id, CB_GETCURSEL, 0, 0);
            const int code = row < 0 ? 0 : static_cast<int>(SendDlgItemMessageA(dialog, control.Id, CB_GETITEMDATA,
                                                                                   static_cast<WPARAM>(row), 0));
            value.Value = std::to_string(code);
            value.Given = code != 0;
        }
        RDF_SetProperty(options, control.Stored, value.Value.c_str());
        wishes.push_back(value);
    }
    return wishes;
}

OwnValue Own(const char* line, const char* name)
{
    return {line, g_Session.GetLoginProperty(name)};
}

CRdfRequest* NewRequest(const CWishDialog& wish, const char* option)
{
    CRdfRequest* request = new (std::nothrow) CRdfRequest("", 0);
    if (!request)
        return nullptr;
    request->SetOwner(Main_GetWindow(), WM_COMMAND, wish.ReplyCommand);
    request->SetMode(kNetModeSilent);
    request->AddHeader("Option", option);
    return request;
}

void Keep(CWishDialog* wish, CRdfRequest* request)
{
    delete wish->Request;
    wish->Request = request;
}

void OnSet(HWND dialog, CWishDialog* wish)
{
    RDF_Resource options = OptionResource(*wish);
    const std::vector<WishValue> wishes = ReadWishes(dialog, *wish, options);
    std::vector<OwnValue> own;
    std::vector<OwnValue> tail;
    if (wish->Partner) {
        RDF_SetProperty(options, "MatchType", IsDlgButtonChecked(dialog, IDC_WISH_MATCH_0) == BST_CHECKED ? "0" : "1");
        if (Search_CountGiven(wishes) < 3) {
            const std::string caption = Util_GetResString(IDS_SEARCH_CAPTION, 1);
            MessageBoxA(dialog, Util_GetResString(IDS_SEARCH_FEW_CRITERIA, 1), caption.c_str(), MB_OK);
            return;
        }
        own = {Own("MyAge", "Age"),           Own("MyHeight", "Height"),   Own("MyOccupation", "Occupation"),
               Own("MyStyle", "Style"),       Own("MyCharacter", "Character"), Own("MySchoolCareer", "SchoolCareer"),
               Own("MyMarriage", "Marriage"), Own("MyInterest", "Interest"), Own("MyReligion", "Religion"),
               Own("MyRegion", "Region"),     Own("MyBloodType", "BloodType")};
        tail = {{"MatchType", RDF_GetProperty(options, "MatchType")}};
    } else {
        own = {Own("MyAge", "Age"), Own("MyHeight", "Height"), Own("MyStyle", "Style"), Own("MyRegion", "Region")};
        tail = {{"When", RDF_GetProperty(options, "When")}, {"What", RDF_GetProperty(options, "What")}};
    }
    CRdfRequest* request = NewRequest(*wish, "Set");
    if (!request)
        return;
    if (const char* gender = g_Session.GetLoginProperty("Gender"))
        request->AddHeader("Gender", gender);
    request->AddPostText(Search_WishBody(wishes, own, tail).c_str());
    Keep(wish, request);
    RDF_SetProperty(options, "Option", "1");
    EndDialog(dialog, 1);
}

void OnUnset(HWND dialog, CWishDialog* wish)
{
    CRdfRequest* request = NewRequest(*wish, "Unset");
    if (!request)
        return;
    request->AddPostText(" ");
    Keep(wish, request);
    RDF_SetProperty(OptionResource(*wish), "Option", "1");
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK WishDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWishDialog* wish = reinterpret_cast<CWishDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        OnInit(dialog, *reinterpret_cast<CWishDialog*>(lParam));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnSet(dialog, wish);
            return TRUE;
        case IDC_WISH_UNSET:
            OnUnset(dialog, wish);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 2);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

CRdfRequest* Show(HINSTANCE, HWND owner, CWishDialog* wish)
{
    Keep(wish, nullptr);
    const INT_PTR result = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(wish->Template), owner, WishDlgProc,
                                           reinterpret_cast<LPARAM>(wish));
    CRdfRequest* request = result == 1 ? wish->Request : nullptr;
    if (request)
        wish->Request = nullptr;
    else
        Keep(wish, nullptr);
    return request;
}

}  // namespace

CRdfRequest* Search_ShowInstantBuddyOptions(HINSTANCE instance, HWND owner)
{
    return Show(instance, owner, &g_Instant);
}

CRdfRequest* Search_ShowPartnerBuddyOptions(HINSTANCE instance, HWND owner)
{
    return Show(instance, owner, &g_Partner);
}
