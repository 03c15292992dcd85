// Command texts that reach the main window from outside: links of the
// program's own scheme, a skin to install, a file to send. None of them
// logs anybody in.
#include "ProgramCommands.h"
#include "UrlCommand.h"

#include "ChannelTabs.h"
#include "FolderMacros.h"
#include "LaterNotice.h"
#include "MainMessages.h"
#include "MainState.h"
#include "Session.h"
#include "TreeOpeners.h"
#include "UrlCommandText.h"

namespace {

const UINT kChannelEditor = 40207;
const WPARAM kJoinRoom = 40165;

void GoChannel(HWND window, const CUrlCommand& command)
{
    CChannelTabs* tabs = Main_GetChannelTabs();
    const int tab = tabs->FindTab(command.ChannelType.c_str(), command.ChannelUrl.c_str());
    if (tab < 0)
        SendMessageA(window, WM_COMMAND, kChannelEditor, 0);
    else
        tabs->SelectTab(tab);
}

}  // namespace

int Main_RunUrlCommand(WPARAM commandId, const char* text)
{
    HWND window = Main_GetWindow();
    if (commandId != URLCOMMAND_RUN || !window)
        return 1;
    const CUrlCommand command = Main_ParseUrlCommand(text);
    switch (command.Kind) {
    case URLCMD_CREATE_ROOM:
        Tree_OpenChatInviteDialog(nullptr, nullptr, command.Address.c_str(), command.Category.c_str());
        break;
    case URLCMD_JOIN_ROOM:
        // The chat layer takes it only while the user is online.
        if (g_Session.GetOnlineState() != 0
            && !SendMessageA(window, WM_PPCHAT, kJoinRoom, reinterpret_cast<LPARAM>(command.Address.c_str())))
            Main_ShowComesLater(window);
        break;
    case URLCMD_GO_CHANNEL:
        GoChannel(window, command);
        break;
    case URLCMD_SKIN:
        Main_ShowComesLater(window);
        break;
    case URLCMD_FILE:
        if (Upg_IsNonEmptyFile(command.Path.c_str()) && !Tree_OpenFileSendForFile(command.Path.c_str(), window))
            Main_ShowComesLater(window);
        break;
    case URLCMD_NONE:
        break;
    }
    return 1;
}
