#include "MacroKeys.h"

#include "InputEdit.h"
#include "MacroIni.h"
#include "ResString.h"
#include "RoomChatIds.h"
#include "SidePanel.h"

std::string Msg_ExpandAbbreviations(HWND edit)
{
    const std::string text = MsgInput_GetText(edit);
    std::string expanded;
    if (!Macro_ExpandText(text, Macro_ReadTable(), &expanded)) {
        const std::string caption = Util_GetResString(IDS_CHAT_MACRO_CAPTION, 1);
        MessageBoxA(GetParent(edit), Util_GetResString(IDS_CHAT_MACRO_ENDLESS, 1), caption.c_str(),
                    MB_OK | MB_ICONWARNING);
        return text;
    }
    if (expanded != text) {
        SendMessageA(edit, EM_SETSEL, 0, -1);
        SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(expanded.c_str()));
    }
    return expanded;
}

bool Msg_InsertMacroByHotKey(HWND edit, int modifier, int key)
{
    const auto table = Macro_ReadTable();
    const MacroEntry* entry = Macro_FindHotKey(table, modifier, key);
    if (!entry)
        return false;
    SidePanel_InsertIntoEdit(edit, entry->Text);
    return true;
}
