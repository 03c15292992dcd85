#include "ProfileView.h"

#include "ProfileFill.h"
#include "ProfileIds.h"
#include "ProfileMenus.h"
#include "ProfileServer.h"

#include "NetLib.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "SkinRes.h"
#include "SkinText.h"
#include "SkinnedFrame.h"
#include "BindQpAuto.h"
#include "rdflib.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const WORD kProfileReply = 50000;
const size_t kFullIdSize = 99;
const size_t kSettingSize = 260;

// What one open profile dialog keeps, hung on the dialog as its user data.
struct ProfileDialogState {
    char FullId[kFullIdSize];
    RDF_Resource User;
    int NumericDomain;
};

const char* DomainOf(const char* id)
{
    const char* at = strchr(id, '@');
    return at ? at + 1 : nullptr;
}

int IsNumericDomainId(const char* id)
{
    const char* domain = DomainOf(id);
    return domain && _stricmp(domain, SERVICE_NUMERIC_ID_DOMAIN) == 0;
}

int IsOwnProfileDomainId(const char* id)
{
    const char* domain = DomainOf(id);
    return domain && (_stricmp(domain, SERVICE_NUMERIC_ID_DOMAIN) == 0 ||
                      _stricmp(domain, SERVICE_OWN_PORTAL_DOMAIN) == 0 ||
                      _stricmp(domain, SERVICE_OWN_MAIL_DOMAIN) == 0);
}

INT_PTR ShowProfileDialog(HINSTANCE instance, HWND owner, const char* id)
{
    // The template is the language library's unless the caller's module
    // brings its own.
    HINSTANCE source = instance && FindResourceA(instance, MAKEINTRESOURCEA(IDD_PROFILE), RT_DIALOG)
                           ? instance
                           : GetResourceHandle();
    return DialogBoxParamA(source, MAKEINTRESOURCEA(IDD_PROFILE), owner, Main_ProfileDlgProc,
                           reinterpret_cast<LPARAM>(id));
}

int PartnerNumber(const char* key)
{
    char value[kSettingSize];
    Config_GetString(value, sizeof value, "Partner", key, "0");
    return atoi(value);
}

void SendAsGuest(CRdfRequest* request, const char* localPart)
{
    char line[kFullIdSize + 16];
    snprintf(line, sizeof line, "TargetQPN: %s", localPart);
    request->AddHeaderLine(line);
    request->AddHeaderLine("MyFriend: 0");
    char url[kServiceUrlSize];
    char guestId[kSettingSize];
    char guestPassword[kSettingSize];
    Profile_GetLookupUrl(url, sizeof url);
    Profile_GetGuestId(guestId, sizeof guestId);
    Profile_GetGuestPassword(guestPassword, sizeof guestPassword);
    // The stored login the request layer puts into Authorization and the
    // cookie is the session's: it holds the guest only for the send.
    const std::string authId = g_Session.GetAuthId();
    const std::string password = g_Session.GetPassword();
    g_Session.SetCredentials(guestId, guestPassword);
    request->Send(url, guestId, guestPassword, 1);
    g_Session.SetCredentials(authId.c_str(), password.c_str());
    SecureZeroMemory(guestPassword, sizeof guestPassword);
}

void SendToService(CRdfRequest* request, const char* fullId)
{
    char url[kServiceUrlSize];
    int method = SVCURL_GET;
    if (!SvcUrl_GetUrl(url, sizeof url, 0x105, fullId, &method))
        url[0] = '\0';
    if (char* at = strchr(url, '@'))
        *at = '\0';
    request->SetMethod(method == SVCURL_POST ? kNetPost : kNetGet);
    // An unconfigured service leaves the URL empty: Send completes the
    // request as failed, and the dialog keeps the id alone.
    request->Send(url, nullptr, nullptr, 0);
}

void StartLookup(HWND dialog, const ProfileDialogState* state)
{
    CRdfRequest* request = new CRdfRequest("", 0);
    request->SetRunReplyCommands(1);
    request->SetOwner(dialog, WM_COMMAND, kProfileReply);
    if (state->NumericDomain) {
        std::string localPart = state->FullId;
        localPart.resize(localPart.find('@'));
        SendAsGuest(request, localPart.c_str());
    } else {
        SendToService(request, state->FullId);
    }
}

void OnReply(HWND dialog, ProfileDialogState* state, RDF_Resource reply)
{
    if (!reply || state->User)
        return;
    RDF_Resource list = RDF_GetResultList(reply);
    RDF_Cursor cursor = list ? RDF_GetChildren(list) : nullptr;
    if (!cursor)
        return;
    while (RDF_Resource row = RDF_Next(cursor)) {
        if (Profile_RowMatches(row, state->FullId)) {
            state->User = row;
            Profile_FillFields(dialog, row, state->NumericDomain);
            break;
        }
    }
    RDF_DisposeCursor(cursor);
}

void HookLink(HWND dialog, int control)
{
    HWND link = GetDlgItem(dialog, control);
    if (!link)
        return;
    const LONG_PTR former = SetWindowLongPtrA(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Main_ProfileLinkWndProc));
    SetWindowLongPtrA(link, GWLP_USERDATA, former);
}

BOOL OnInit(HWND dialog, const char* id)
{
    ProfileDialogState* state = new ProfileDialogState();
    Skin_CopyText(state->FullId, sizeof state->FullId, id);
    state->NumericDomain = IsNumericDomainId(state->FullId);
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));

    char caption[kFullIdSize + 256];
    snprintf(caption, sizeof caption, Util_GetResString(IDS_PROFILE_CAPTION, 1), state->FullId);
    SetWindowTextA(dialog, caption);
    SetDlgItemTextA(dialog, IDC_PROFILE_ID, state->FullId);

    StartLookup(dialog, state);
    HookLink(dialog, IDC_PROFILE_LINK_MEMBER);
    HookLink(dialog, IDC_PROFILE_LINK_HOME);
    Look_SkinDialog(dialog);
    return TRUE;
}

}  // namespace

INT_PTR Main_ShowUserProfile(HINSTANCE instance, HWND owner, const char* userId)
{
    if (!userId || !*userId)
        return 0;
    if (IsOwnProfileDomainId(userId))
        return ShowProfileDialog(instance, owner, userId);
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, 0x105, userId, nullptr))
        url[0] = '\0';
    if (PartnerNumber("ProfileViewType") != 0)
        return ShowProfileDialog(instance, owner, userId);
    const int authView = PartnerNumber("AuthProfileView");
    if (PartnerNumber("SmallProfileView") != 0)
        Bind_ShowBrowserDialogKind1(nullptr, url, nullptr, authView, 0);
    else
        Bind_ShowBrowserDialog(nullptr, url, nullptr, 0, authView, 0);
    return 1;
}

INT_PTR CALLBACK Main_ProfileDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    ProfileDialogState* state = reinterpret_cast<ProfileDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        return OnInit(dialog, reinterpret_cast<const char*>(lParam));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        case kProfileReply:
            if (state)
                OnReply(dialog, state, reinterpret_cast<RDF_Resource>(lParam));
            return TRUE;
        case IDC_PROFILE_USER_MENU:
            if (state)
                Profile_ShowUserMenu(dialog, state->FullId);
            return TRUE;
        case IDC_PROFILE_TALK_MENU:
            if (state)
                Profile_ShowTalkMenu(dialog, state->FullId);
            return TRUE;
        default:
            if (state)
                Profile_RunUserCommand(dialog, LOWORD(wParam), state->FullId, state->User);
            break;
        }
        break;
    case WM_DESTROY:
        NetLib_CancelRequests(dialog);
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        delete state;
        break;
    }
    return Look_DefDlgProc(dialog, message, wParam, lParam);
}
