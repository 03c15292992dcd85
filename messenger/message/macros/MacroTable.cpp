#include "MacroTable.h"

#include "MsgText.h"

#include <cstring>

bool Macro_ExpandText(const std::string& text, const std::vector<MacroEntry>& table, std::string* out)
{
    std::string working = text;
    int replaced = 0;
    for (const MacroEntry& entry : table) {
        if (entry.Text.empty())
            break;
        if (entry.Abbreviation.empty())
            continue;
        for (;;) {
            // Never inside a double-byte character, whose second byte may be a
            // letter.
            const size_t at = MsgText_Find(working, entry.Abbreviation, 0);
            if (at == std::string::npos)
                break;
            if (replaced == kMacroMaxReplacements)
                return false;
            working.replace(at, entry.Abbreviation.size(), entry.Text);
            ++replaced;
        }
    }
    *out = working;
    return true;
}

const MacroEntry* Macro_FindHotKey(const std::vector<MacroEntry>& table, int modifier, int key)
{
    const int wanted = (modifier << 8) | key;
    for (const MacroEntry& entry : table) {
        if (entry.Text.empty())
            break;
        if (entry.HotKey == wanted)
            return &entry;
    }
    return nullptr;
}

std::string Macro_HotKeyText(int hotKey)
{
    const bool alt = hotKey >= 0x1200 && hotKey <= 0x12FF;
    return std::string(alt ? "Alt" : "Ctrl") + "+" + static_cast<char>(hotKey & 0xFF);
}

std::vector<MacroRow> Macro_ListRows(const std::vector<MacroEntry>& table)
{
    std::vector<MacroRow> rows;
    for (const MacroEntry& entry : table) {
        if (entry.Text.empty() || (entry.Abbreviation.empty() && entry.HotKey <= 0))
            break;
        MacroRow row;
        row.Kind = entry.Abbreviation.empty() ? MACROROW_HOTKEY : MACROROW_ABBREVIATION;
        row.Key = entry.Abbreviation.empty() ? Macro_HotKeyText(entry.HotKey) : entry.Abbreviation;
        row.Text = entry.Text;
        rows.push_back(row);
    }
    return rows;
}

long Macro_SortParam(int column, int direction)
{
    return (static_cast<long>(direction) << 16) | column;
}

int Msg_CompareMacroRows(const MacroRow* a, const MacroRow* b, long sortParam)
{
    int result = 0;
    switch (sortParam & 0xFFFF) {
    case 0:
        result = a->Kind - b->Kind;
        break;
    case 1:
        result = strcmp(a->Key.c_str(), b->Key.c_str());
        break;
    case 2:
        result = strcmp(a->Text.c_str(), b->Text.c_str());
        break;
    default:
        break;
    }
    return (sortParam >> 16) == 0 ? -result : result;
}
