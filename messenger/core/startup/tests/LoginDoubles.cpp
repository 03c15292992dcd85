#include "LoginDialog.h"
#include "MainMessages.h"
#include "MainState.h"
#include "StartupDoubles.h"

int g_AuthCheckDialogRuns;
int g_AuthCheckDialogAnswer = -1;

void Login_ShowAuthCheckDialog(void)
{
    ++g_AuthCheckDialogRuns;
    if (g_AuthCheckDialogAnswer >= 0)
        PostMessageA(Main_GetWindow(), WM_LOGINCOMMAND, LOGINSTEP_ANSWER_AUTH, g_AuthCheckDialogAnswer);
}
