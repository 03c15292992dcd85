#include "LaterNotice.h"

#include "LangResIds.h"
#include "MainCmdIds.h"
#include "ResString.h"

#include <string>

void Main_ShowComesLater(HWND owner)
{
    const std::string text = Util_GetResString(IDS_CMD_COMES_LATER, 1);
    MessageBoxA(owner, text.c_str(), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}
