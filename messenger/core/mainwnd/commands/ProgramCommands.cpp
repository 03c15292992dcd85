// The table of the main window's commands that reach the other modules.
// Commands whose window is not part of this program yet answer so in a
// box, so that no button or menu item silently does nothing.
#include "ProgramCommands.h"
#include "CommandMenus.h"
#include "CommandsInternal.h"

#include "AdLog.h"
#include "AniGifWnd.h"
#include "BindQpAuto.h"
#include "BuddyItems.h"
#include "BuddyListPane.h"
#include "BuddyTreeFile.h"
#include "Contact.h"
#include "ConversationWindow.h"
#include "LaterNotice.h"
#include "LangResIds.h"
#include "LogFile.h"
#include "LoginStepsInternal.h"
#include "MainBanner.h"
#include "MainMessages.h"
#include "MainCmdIds.h"
#include "ModuleDownload.h"
#include "NetLib.h"
#include "NetRequest.h"
#include "OptionStore.h"
#include "ProgramFolders.h"
#include "ServiceLink.h"
#include "ProgramIni.h"
#include "RdfCommand.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "ServiceUrl.h"
#include "SkinBrandImages.h"
#include "SkinBranding.h"
#include "SkinRes.h"
#include "SmallDialogs.h"
#include "TreeItem.h"
#include "Ticker.h"
#include "TreeOpeners.h"
#include "Upload.h"
#include "WebMail.h"
#include "UrlOpener.h"
#include "rdflib.h"

#include <shellapi.h>

#include <cstdio>
#include <new>
#include <string>

namespace {

const UINT kSaveBuddyList = 40157;
const UINT kRefreshBuddyList = 40520;
const UINT kOwnProfileReply = 40348;
const UINT kNoticeReply = 40567;
const UINT kPushNewsReply = 40402;
const UINT kBannerRefresh = 40170;
const int kOwnProfileService = 0x102;
const int kNoticeService = 0xB00;
const int kPushNewsService = 0x1200;

// Commands whose window or feature comes with a later version of the
// program: preferences and their pages, notice authoring, the channel-list editor, the fortune chart, the
// user-menu editor. (The online-search
// options page, 40346, is also asked for by every login without options: it
// stays silent.)
const UINT kComesLater[] = {40103, 40104, 40192, 40482, 40204, 40207, 40367, 40475};

// Pages of the service, by command and service id.
struct ServicePage {
    UINT Command;
    int Service;
};
const ServicePage kServicePages[] = {
    {40084, 0x2026}, {40106, 0x2025}, {40149, 0x2014}, {40406, 0x1102},
};

// The account pages: a partner edition shows them in its browser dialog
// unless resource.inf's [BrowserType] key says 0.
struct AccountPage {
    UINT Command;
    int Service;
    const char* BrowserKey;
    bool SignedIn;  // outside the browser dialog
};
const AccountPage kAccountPages[] = {
    {40003, 0x1000, "NewAccount", false},
    {40004, 0x1001, "UpdateAccount", true},
    {40427, 0x1001, "UpdateAccount", true},
};

// Pages named by keys of section URL of config.ini.
struct ConfigPage {
    UINT Command;
    const char* Key;
    bool Shell;
};
const ConfigPage kConfigPages[] = {
    {40500, "MsgrReport", false}, {40538, "MsgrPolicy", false}, {40524, "ChartHome", true},
};

// The buttons' menus: control, RDF resource, submenu of menu 105.
struct ButtonMenu {
    UINT Command;
    const char* RdfId;
    int Submenu;
};
const ButtonMenu kButtonMenus[] = {
    {40373, "MENU:FILE", 0}, {40374, "MENU:BUDDY", 1}, {40421, "MENU:CHANNEL", 2},
    {40375, "MENU:PREFERENCES", 3}, {50070, nullptr, 5},
};

void OpenPage(HWND window, const char* url, bool shell)
{
    if (!url || !*url) {
        Main_ShowNothingToShow(window);
        return;
    }
    if (!shell)
        Cmd_OpenUrl(url, nullptr, nullptr);
    else if (Cmd_IsShellOpenable(url))
        ShellExecuteA(window, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenAccountPage(HWND window, const AccountPage& page)
{
    char url[kServiceUrlSize] = "";
    if (!SvcUrl_GetUrl(url, sizeof url, page.Service, "", nullptr) || !url[0]) {
        Main_ShowNothingToShow(window);
        return;
    }
    if (!Config_IsOwnEdition() && Util_ReadProfileInt(Util_GetResourceInfPath(), "BrowserType", page.BrowserKey, 1) == 1)
        Bind_ShowBrowserDialog("", url, nullptr, 0, 0, 0);
    else if (page.SignedIn)
        Bind_OpenUrlSignedIn(url, nullptr);
    else
        Cmd_OpenUrl(url, nullptr, nullptr);
}

void SendRequest(HWND window, int service, UINT reply, bool runCommands)
{
    char url[kServiceUrlSize];
    if (!SvcUrl_GetUrl(url, sizeof url, service, "", nullptr))
        return;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return;
    request->SetOwner(window, WM_COMMAND, reply);
    request->SetMode(kNetModeSilent);
    request->SetRunReplyCommands(runCommands ? 1 : 0);
    request->Send();
}

// The user of the selected item, "" for a folder or when nothing is
// selected; false when the item is something else that the pane handles.
bool SelectedUser(std::string* id, std::string* name)
{
    CTreeItem* item = Main_GetSelectedItem();
    if (!item)
        return true;
    if (!item->IsBuddy())
        return false;
    CContact* contact = Contact_FromResource(item->GetResource());
    if (!contact)
        return false;
    *id = contact->GetId();
    *name = contact->GetNickName(1);
    return true;
}

// The file and chat-invite dialogs open for the selected user or nobody;
// until the file dialog exists the user is told so. The chat start
// dialog's 0 is a cancel.
int OpenUserDialog(HWND window, UINT id)
{
    std::string user, name;
    if (!SelectedUser(&user, &name))
        return 0;
    const char* ids = user.empty() ? nullptr : user.c_str();
    const char* names = name.empty() ? nullptr : name.c_str();
    if (id != 40010) {
        Tree_OpenChatInviteDialog(ids, names);
        return 1;
    }
    if (!Tree_OpenFileSendDialog(ids, names, window))
        Main_ShowComesLater(window);
    return 1;
}

// Docked as a bar the window shows no buddy list: its buttons open their
// dialogs for nobody. 0 for the other commands.
int RunDockedCommand(HWND window, UINT id)
{
    switch (id) {
    case 40007:
        Tree_OpenMessageDialog(nullptr, nullptr, window, nullptr);
        return 1;
    case 40008:
        Tree_OpenChatRequestDialog(nullptr, nullptr, window);
        return 1;
    case 40010:
        if (!Tree_OpenFileSendDialog(nullptr, nullptr, window))
            Main_ShowComesLater(window);
        return 1;
    case 40071:
        Tree_OpenChatInviteDialog(nullptr, nullptr);
        return 1;
    case 40424:
        SvcUrl_OpenMailWrite(nullptr);
        return 1;
    case 40533:
        return 1;
    default:
        return 0;
    }
}

void ToggleTopWindow(HWND window)
{
    const int top = !Opt_GetTopWindow();
    Opt_SetTopWindow(top);
    SetWindowPos(window, top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ToggleAutoStart(void)
{
    if (Opt_GetBootStartUp()) {
        Opt_SetBootStartUp(0);
        Opt_ClearAutoStart();
    } else {
        Opt_SetBootStartUp(1);
        Opt_SetAutoStart();
    }
}

// A new process of the program, detached, then this one logs out.
void Restart(HWND window, LPARAM lParam)
{
    char command[MAX_PATH * 2];
    snprintf(command, sizeof command, "\"%s\\%s.exe\" %s", Util_GetModuleFolder(), Skin_GetProgramName(),
             lParam == 1 ? "/SkinReplace" : "/Relogin");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &process))
        return;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    PostMessageA(window, WM_LOGOUTCOMMAND, LOGOUT_EXIT, 0);
}

// The imported tree replaces what the pane shows.
void ImportBuddies(HWND window)
{
    if (!ImportBuddyTree(window))
        return;
    PostMessageA(window, WM_COMMAND, kSaveBuddyList, 0);
    if (CChannelPane* pane = Pane_GetBuddyListPane()) {
        pane->DeleteAllItems();
        pane->Open(nullptr);
    }
    PostMessageA(window, WM_COMMAND, kRefreshBuddyList, 0);
}

// Another module's upload: it waits (sent) or leaves the record to us
// (posted, high word set). An owner that has gone wants no file.
void RunUpload(WPARAM wParam, LPARAM lParam)
{
    MAINUPLOADRECORD* record = Main_RecordParam<MAINUPLOADRECORD*>(lParam);
    if (!record)
        return;
    if (IsWindow(record->Owner))
        UploadFile(record->Owner, record->Message, record->Param, nullptr);
    if (HIWORD(wParam))
        delete record;
}

// The notice's command runs once; it is shown as a page without the daily
// date or the do-not-show choice.
void RunNotice(LPARAM lParam)
{
    RDF_Resource notice = Main_RecordParam<RDF_Resource>(lParam);
    if (!notice)
        return;
    RDF_SetProperty(notice, "DailyNotice", "0");
    RDF_SetProperty(notice, "DoNotShowNextTime", "0");
    Cmd_RunRdfCommand(notice);
}

void OpenSignedIn(LPARAM lParam)
{
    const MAINSIGNEDURLRECORD* record = Main_RecordParam<const MAINSIGNEDURLRECORD*>(lParam);
    if (record && record->Url && *record->Url)
        Bind_OpenUrlSignedIn(record->Url, record->Extra);
}

void LoadImageFor(LPARAM lParam)
{
    const MAINIMAGERECORD* record = Main_RecordParam<const MAINIMAGERECORD*>(lParam);
    if (record && record->Path && record->Bitmap)
        *record->Bitmap = Skin_LoadImageFile(record->Path);
}

template <typename Row, size_t N>
const Row* Find(const Row (&rows)[N], UINT id)
{
    for (const Row& row : rows)
        if (row.Command == id)
            return &row;
    return nullptr;
}

bool IsComesLater(UINT id)
{
    for (UINT later : kComesLater)
        if (later == id)
            return true;
    return false;
}

}  // namespace

RDF_Resource Main_ReplyResultList(LPARAM lParam)
{
    RDF_Resource reply = Main_RecordParam<RDF_Resource>(lParam);
    return reply ? RDF_GetResultList(reply) : nullptr;
}

int Main_RunProgramCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (IsComesLater(id)) {
        Main_ShowComesLater(window);
        return 1;
    }
    if (Main_RunTickerCommand(window, id, lParam) || Main_RunStockCommand(window, id, lParam))
        return 1;
    if (Ticker_DockedFlag() && RunDockedCommand(window, id))
        return 1;
    if (const ServicePage* page = Find(kServicePages, id)) {
        char url[kServiceUrlSize] = "";
        SvcUrl_GetUrl(url, sizeof url, page->Service, "", nullptr);
        OpenPage(window, url, false);
        return 1;
    }
    if (const AccountPage* page = Find(kAccountPages, id)) {
        OpenAccountPage(window, *page);
        return 1;
    }
    if (const ConfigPage* page = Find(kConfigPages, id)) {
        char url[kServiceUrlSize] = "";
        Config_GetUrlKey(url, sizeof url, page->Key, "");
        OpenPage(window, url, page->Shell);
        return 1;
    }
    if (const ButtonMenu* menu = Find(kButtonMenus, id))
        return Main_ShowButtonMenu(window, static_cast<int>(id), menu->RdfId, menu->Submenu);
    switch (id) {
    case 40010:
    case 40071:
        return OpenUserDialog(window, id);
    case 40102:
    case 40169:
    case 40335:
        Cmd_RunRdfCommand(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case kRdfAskReplyCommand:
        if (RDF_Resource reply = Main_RecordParam<RDF_Resource>(lParam))
            Cmd_RunChildCommands(RDF_GetResultList(reply));
        return 1;
    case 40426:
        OpenSignedIn(lParam);
        return 1;
    case 40501:
        LoadImageFor(lParam);
        return 1;
    case 40497:
        Main_StartModuleDownload(Main_RecordParam<const MAINDOWNLOADRECORD*>(lParam));
        return 1;
    case 40105:
        Main_ShowSendNoteDialog(GetResourceHandle(), window, nullptr);
        return 1;
    case 40031:
        Main_ShowAboutDialog(GetResourceHandle(), window);
        return 1;
    case 40163:
        Msg_ShowSecretMsgPage(GetResourceHandle(), window);
        return 1;
    case 40549:
        // The chat library's memo record, read during the call.
        Msg_ShowChatMemo(Main_RecordParam<const _CHAT_MESSAGE*>(lParam));
        return 1;
    case 40138:
    case 40458:
        return 1;
    case 40147:
        ToggleTopWindow(window);
        return 1;
    case 40148:
        Opt_SetPopupMsgMan(!Opt_GetPopupMsgMan());
        return 1;
    case 40151:
        Restart(window, lParam);
        return 1;
    case 40161:
        // The banner runs its list; push news follow and join it.
        if (RDF_Resource list = Main_ReplyResultList(lParam))
            if (CAniGifWnd* banner = Main_GetBanner())
                banner->StartSlideshow(list, kBannerRefresh);
        SendRequest(window, kPushNewsService, kPushNewsReply, true);
        return 1;
    case kPushNewsReply:
        if (CAniGifWnd* banner = Main_GetBanner())
            banner->TakeNews(Main_ReplyResultList(lParam), kBannerRefresh);
        return 1;
    case 40319:
        ToggleMenuBar();
        return 1;
    case 40320:
        ImportBuddies(window);
        return 1;
    case 40321:
        ExportBuddyTree(window);
        return 1;
    case 40328:
        NetLib_DumpRequests();
        return 1;
    case 40348:
        Login_MergeOwnProfile(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case 40361:
        Main_CountAdClicked(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case 40362:
        Main_CountAdShown(Main_RecordParam<RDF_Resource>(lParam));
        return 1;
    case 40366:
        SendRequest(window, kOwnProfileService, kOwnProfileReply, true);
        return 1;
    case 40377:
        PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return 1;
    case 40378:
        PostMessageA(window, WM_CLOSE, 0, 0);
        return 1;
    case 40385:
        ToggleAutoStart();
        return 1;
    case 40473:
        RunUpload(wParam, lParam);
        return 1;
    case 40521:
        g_LogFile.Printf("\n");
        return 1;
    case kNoticeReply:
        RunNotice(lParam);
        return 1;
    case 40568:
        // The reply's command is run by 40567 itself.
        SendRequest(window, kNoticeService, kNoticeReply, false);
        return 1;
    default:
        return 0;
    }
}
