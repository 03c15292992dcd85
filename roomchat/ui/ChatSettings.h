// The user's chat preferences from "chatset.ini", held in memory for the
// room windows; the room writes back the display colour and its font.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ChatMacros.h"

struct ChatSettingsValues {
    int BufferAutoClearOn;
    int BufferClearLineNum;
    int EnterAlarmOn;
    char EnterAlarmFile[260];
    int ChatAlarmOn;
    char ChatAlarmFile[260];
    int HeadOn;
    char HeadSentence[81];
    int TailOn;
    char TailSentence[81];
    COLORREF REColor;
    char FontName[51];
    COLORREF FontColor;
    int FontStyle;       // 1 bold, 2 italic
    int FontSize;
};

class CChatSettings {
public:
    // Reads from this file; the library's "chatset.ini" when null.
    explicit CChatSettings(const char* file = nullptr);

    // Every value of the file and the macros; missing keys take defaults.
    int Load();
    void LoadMacros();
    // REColor and the font keys.
    void Save() const;

    ChatSettingsValues& Values() { return m_values; }
    const ChatSettingsValues& Values() const { return m_values; }
    const std::vector<ChatMacro>& Macros() const { return m_macros; }
    const std::string& File() const { return m_file; }

    // The macro text of a hot key, read from the file itself so that the
    // current file always counts; false when none matches.
    bool FindHotKeyText(int hotKey, char* out, size_t size) const;

private:
    std::string m_file;
    ChatSettingsValues m_values;
    std::vector<ChatMacro> m_macros;
};

// The settings of the process, made and loaded at attach, freed at detach.
void ChatSettings_Create(void);
void ChatSettings_Destroy(void);
CChatSettings* ChatSettings_Get(void);
