#include "LaterNotice.h"

#include "LangResIds.h"
#include "MainCmdIds.h"
#include "ResString.h"

#include <string>

namespace {

void Tell(HWND owner, UINT textId)
{
    const std::string text = Util_GetResString(textId, 1);
    MessageBoxA(owner, text.c_str(), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void Main_ShowComesLater(HWND owner)
{
    Tell(owner, IDS_CMD_COMES_LATER);
}

void Main_ShowNothingToShow(HWND owner)
{
    Tell(owner, IDS_CMD_NOTHING_TO_SHOW);
}
