#include "MacroIni.h"

#include "MsgText.h"
#include "ProgramFolders.h"

#include <windows.h>

#include <cstdio>

namespace {

const char kSection[] = "ChatMacroSet";

std::string ReadText(const char* format, int n, size_t size, const std::string& path)
{
    char key[32];
    snprintf(key, sizeof key, format, n);
    char text[1024];
    GetPrivateProfileStringA(kSection, key, "", text, sizeof text, path.c_str());
    return std::string(text, MsgText_SafeLength(text, size));
}

}  // namespace

std::vector<MacroEntry> Macro_ReadTable()
{
    const std::string path = Util_GetChatSetPath();
    std::vector<MacroEntry> table;
    for (int n = 0;; ++n) {
        MacroEntry entry;
        entry.Text = ReadText("Macro_%d", n, 80, path);
        if (entry.Text.empty())
            break;
        entry.Abbreviation = ReadText("Abb_%d", n, 30, path);
        char key[32];
        snprintf(key, sizeof key, "HK_%d", n);
        entry.HotKey = static_cast<int>(GetPrivateProfileIntA(kSection, key, 0, path.c_str()));
        table.push_back(entry);
    }
    return table;
}
