// The chat macro table of chatset.ini [ChatMacroSet]: canned texts reached
// by an abbreviation, a hot key or the macro panel. Pure computation; the
// ini reading lives in MacroIni.
#pragma once

#include <string>
#include <vector>

struct MacroEntry {
    std::string Text;
    std::string Abbreviation;
    // The modifier's virtual-key code << 8 | the key's character.
    int HotKey = 0;
};

// Replacements one text may take; one more means a macro that holds its
// own abbreviation (or a loop of them).
const int kMacroMaxReplacements = 101;

// Replaces every abbreviation by its macro, entry by entry, each search
// starting again at the text's beginning. False, with *out untouched, when
// the cap was reached.
bool Macro_ExpandText(const std::string& text, const std::vector<MacroEntry>& table, std::string* out);

// The macro of the hot key (modifier key code, key character), or null.
const MacroEntry* Macro_FindHotKey(const std::vector<MacroEntry>& table, int modifier, int key);

// "Alt+1" for 0x1231, "Ctrl+1" for any other modifier.
std::string Macro_HotKeyText(int hotKey);

enum MacroRowKind { MACROROW_ABBREVIATION = 0, MACROROW_HOTKEY = 1 };

struct MacroRow {
    int Kind = MACROROW_ABBREVIATION;
    std::string Key;
    std::string Text;
};

// The panel's rows: one per entry until an entry with neither an
// abbreviation nor a hot key.
std::vector<MacroRow> Macro_ListRows(const std::vector<MacroEntry>& table);

// The list's sort parameter: direction << 16 | column.
long Macro_SortParam(int column, int direction);
// Kind for column 0, key text for 1, macro text for 2; negated when the
// direction is 0.
int Msg_CompareMacroRows(const MacroRow* a, const MacroRow* b, long sortParam);
