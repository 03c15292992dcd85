#include "FortuneViews.h"

#include "BuddyItemsIds.h"
#include "DrawingButton.h"
#include "FortuneIds.h"
#include "FortuneViewParts.h"
#include "LangResIds.h"
#include "MainMessages.h"
#include "NetLib.h"
#include "ResString.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const WPARAM kProfileReply = 1025;

const char* EitherProperty(RDF_Resource resource, const char* first, const char* second)
{
    const char* value = RDF_GetProperty(resource, first);
    return value ? value : RDF_GetProperty(resource, second);
}

// 1 when the reply gave a usable birth text and a gender.
int TakeProfile(HWND dialog, Fortune_PersonStruct* person, RDF_Resource reply)
{
    RDF_Resource first = reply ? RDF_GetFirstResult(reply) : nullptr;
    if (!first)
        return 0;
    const char* birth = EitherProperty(first, "Birthdate", "Birthday");
    const char* gender = EitherProperty(first, "Sex", "Gender");
    const char* nick = RDF_GetProperty(first, "NickName");
    if (!birth || strlen(birth) < FORTUNE_BIRTH_DIGITS || !gender || !*gender) {
        MessageBoxA(dialog, Util_GetResString(IDS_TREE_NO_BIRTHDATE, 1), Util_GetResString(IDS_BOX_CAPTION, 1),
                    MB_OK);
        return 0;
    }
    if (nick && *nick)
        snprintf(person->Name, sizeof person->Name, "%s", nick);
    Fortune_SplitBirthText(birth, &person->Year, &person->Month, &person->Day, &person->Hour);
    person->Gender = atoi(gender);
    return 1;
}

INT_PTR CALLBACK BirthdateDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* person = reinterpret_cast<Fortune_PersonStruct*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        // Without a service to ask nothing will come.
        if (!Fortune_AskProfile(dialog, reinterpret_cast<Fortune_PersonStruct*>(lParam)->Id, kProfileReply))
            EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kProfileReply && person) {
            EndDialog(dialog, TakeProfile(dialog, person, Main_RecordParam<RDF_Resource>(lParam)));
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_DRAWITEM:
        Util_DrawPushButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
    case WM_DESTROY:
        NetLib_CancelRequests(dialog);
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace

int Fortune_ShowBirthdateDialog(HWND owner, Fortune_PersonStruct* person)
{
    if (person->Year > 0 && person->Gender > 0 && person->Name[0])
        return 1;
    const INT_PTR result = DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_FORTUNE_BIRTHDATE), owner,
                                           BirthdateDialog, reinterpret_cast<LPARAM>(person));
    return result == 1 ? 1 : 0;
}
