// The entry dialog (new, edit and view) and the columns dialog.
#include "AddrBookWindow.h"
#include "AddrBookColumns.h"
#include "AddrBookIds.h"
#include "AddrBookStore.h"

#include "Contact.h"
#include "ResourceAttachment.h"
#include "DrawingBlit.h"
#include "ResString.h"
#include "RdfRequest.h"
#include "ServiceDomains.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinnedFrame.h"
#include "TreeImages.h"
#include "rdflib.h"

#include <new>
#include <string>

namespace {

const int kProfileService = 0x105;
const int kFieldSize = 512;
const char kEntryProperty[] = "QuillAddrBookEntry";

bool HasText(const char* text)
{
    return text && *text;
}

RDF_Resource EntryOf(HWND dialog)
{
    return static_cast<RDF_Resource>(GetPropA(dialog, kEntryProperty));
}

bool IsMode(RDF_Resource entry, const char* mode)
{
    const char* value = RDF_GetProperty(entry, "ABMode");
    return value && strcmp(value, mode) == 0;
}

// A profile lookup for ids of the numeric-id domain and of the own mail
// domain; its reply comes back as WM_COMMAND 1025.
void AskProfile(HWND dialog, RDF_Resource entry)
{
    char id[kFieldSize];
    if (!AddrBook_GetUserId(entry, id, sizeof id))
        return;
    const char* at = strchr(id, '@');
    if (!at)
        return;
    char url[kServiceUrlSize] = "";
    CRdfRequest* request = nullptr;
    if (_stricmp(at + 1, SERVICE_NUMERIC_ID_DOMAIN) == 0) {
        snprintf(url, sizeof url, "%s/Profile", SERVICE_NUMERIC_ID_SERVER);
        request = new (std::nothrow) CRdfRequest(url, 0);
        if (request) {
            request->AddHeader("TargetQPN", std::string(static_cast<const char*>(id), at).c_str());
            request->AddHeaderLine("MyFriend: 0");
        }
    } else if (_stricmp(at + 1, SERVICE_OWN_MAIL_DOMAIN) == 0 &&
               SvcUrl_GetUrl(url, sizeof url, kProfileService, id, nullptr)) {
        request = new (std::nothrow) CRdfRequest(url, 0);
    }
    if (!request)
        return;
    request->SetOwner(dialog, WM_COMMAND, kAddrBookProfileReply);
    request->SetRunReplyCommands(1);
    request->SetMode(kNetModeSilent);
    request->Send();
}

void FillFromProfile(HWND dialog, RDF_Resource entry, RDF_Resource reply)
{
    if (!IsMode(entry, "New") && GetParent(dialog))
        PostMessageA(GetParent(dialog), WM_COMMAND, kAddrBookMergeProfile, reinterpret_cast<LPARAM>(reply));
    char id[kFieldSize];
    AddrBook_GetUserId(entry, id, sizeof id);
    const std::string base = std::string(g_Session.GetServerBase()) + "/" + Util_GetResString(29, 0);
    RDF_Resource profile = RDF_GetSubResource(base.c_str(), id, 0);
    if (!profile)
        return;
    const struct {
        const char* Property;
        int Control;
        int Button;
    } fields[] = {{"E-Mail", IDC_AB_REALNAME, IDC_AB_WRITEMAIL},
                  {"RealName", IDC_AB_NICKNAME, 0},
                  {"URL", IDC_AB_URL, IDC_AB_OPENURL}};
    for (const auto& field : fields) {
        const char* value = RDF_GetProperty(profile, field.Property);
        if (!HasText(value) || GetWindowTextLengthA(GetDlgItem(dialog, field.Control)) > 0)
            continue;
        SetDlgItemTextA(dialog, field.Control, value);
        if (field.Button)
            EnableWindow(GetDlgItem(dialog, field.Button), TRUE);
    }
}

void InitEntry(HWND dialog, RDF_Resource entry)
{
    SetPropA(dialog, kEntryProperty, entry);
    const AddrBookColumn* columns = AddrBook_GetColumns();
    for (int row = 0; row < kAddrBookColumnCount; ++row) {
        if (!columns[row].Control)
            continue;
        const char* value = RDF_GetProperty(entry, columns[row].Key);
        SetDlgItemTextA(dialog, columns[row].Control, value ? value : "");
    }
    if (IsMode(entry, "New")) {
        SetWindowTextA(dialog, Util_GetResString(IDS_AB_NEW_CAPTION, 1));
        SetDlgItemTextA(dialog, IDOK, Util_GetResString(IDS_AB_NEW_OK, 0));
    } else if (IsMode(entry, "Edit")) {
        SetWindowTextA(dialog, Util_GetResString(IDS_AB_EDIT_CAPTION, 1));
        SetDlgItemTextA(dialog, IDOK, Util_GetResString(IDS_AB_EDIT_OK, 0));
    }
    EnableWindow(GetDlgItem(dialog, IDC_AB_WRITEMAIL), HasText(RDF_GetProperty(entry, "ABRealName")));
    EnableWindow(GetDlgItem(dialog, IDC_AB_OPENURL), HasText(RDF_GetProperty(entry, "ABURL")));
    AskProfile(dialog, entry);
    Look_SkinDialog(dialog);
}

void TakeFields(HWND dialog, RDF_Resource entry)
{
    const AddrBookColumn* columns = AddrBook_GetColumns();
    char text[kFieldSize];
    for (int row = 0; row < kAddrBookColumnCount; ++row) {
        if (!columns[row].Control || !GetDlgItem(dialog, columns[row].Control))
            continue;
        GetDlgItemTextA(dialog, columns[row].Control, text, sizeof text);
        RDF_SetProperty(entry, columns[row].Key, text);
    }
    char today[16];
    AddrBook_FormatToday(today, sizeof today);
    if (!HasText(RDF_GetProperty(entry, "ABCreatedDate")))
        RDF_SetProperty(entry, "ABCreatedDate", today);
    RDF_SetProperty(entry, "ABModifiedDate", today);
}

void DrawStatus(const DRAWITEMSTRUCT* draw, RDF_Resource entry)
{
    CResourceRecord* record = entry ? Contact_GetRecord(entry) : nullptr;
    const int image = record && record->GetType() == RECORD_CONTACT ? static_cast<CContact*>(record)->GetStatusIcon()
                                                                     : 25;
    if (HBITMAP bitmap = Pane_GetTreeBitmap(image))
        Util_TransparentBlt(draw->hDC, 2, 0, 16, 16, bitmap, 0, 0, kTransparentKeyColor, nullptr);
}

} // namespace

INT_PTR CALLBACK AddrBook_EntryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitEntry(dialog, reinterpret_cast<RDF_Resource>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == IDC_AB_STATUS) {
            DrawStatus(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), EntryOf(dialog));
            return TRUE;
        }
        break;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kAddrBookProfileReply:
            if (RDF_Resource entry = EntryOf(dialog))
                FillFromProfile(dialog, entry, reinterpret_cast<RDF_Resource>(lParam));
            return TRUE;
        case IDOK:
            if (RDF_Resource entry = EntryOf(dialog))
                TakeFields(dialog, entry);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_AB_MESSAGE:
        case IDC_AB_WRITEMAIL:
        case IDC_AB_OPENURL:
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        default:
            break;
        }
        break;
    case WM_DESTROY:
        RemovePropA(dialog, kEntryProperty);
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK AddrBook_ColumnsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const AddrBookColumn* columns = AddrBook_GetColumns();
    const char* ini = AddrBook_GetIniPath();
    switch (message) {
    case WM_INITDIALOG:
        for (int row = 1; row < kAddrBookColumnCount; ++row)
            if (columns[row].Control)
                CheckDlgButton(dialog, columns[row].Control,
                               AddrBook_IsColumnEnabled(row, ini) ? BST_CHECKED : BST_UNCHECKED);
        Look_SkinDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            for (int row = 1; row < kAddrBookColumnCount; ++row)
                if (columns[row].Control)
                    AddrBook_WriteIniInt(columns[row].Key, "Enabled",
                                         IsDlgButtonChecked(dialog, columns[row].Control) == BST_CHECKED, ini);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}
