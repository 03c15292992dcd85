#include "ChatSettings.h"

#include "ChatFolders.h"

#include <cstdio>
#include <cstring>

namespace {

const char kInit[] = "ChatInitSet";
const char kFont[] = "ChatFontSet";
const char kMacros[] = "ChatMacroSet";
const size_t kMacroTextLimit = 80;
const size_t kAbbreviationLimit = 30;

CChatSettings* g_settings;

int ReadInt(const char* section, const char* key, int fallback, const std::string& file)
{
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, file.c_str()));
}

// Reads a text of at most limit characters into a buffer of limit + 1.
void ReadText(const char* section, const char* key, char* out, size_t limit, const std::string& file)
{
    GetPrivateProfileStringA(section, key, "", out, static_cast<DWORD>(limit + 1), file.c_str());
}

void WriteInt(const char* section, const char* key, int value, const std::string& file)
{
    char text[16];
    snprintf(text, sizeof text, "%i", value);
    WritePrivateProfileStringA(section, key, text, file.c_str());
}

void Copy(char* out, size_t size, const char* text)
{
    snprintf(out, size, "%s", text);
}

}  // namespace

CChatSettings::CChatSettings(const char* file) : m_file(file ? file : ""), m_values{}
{
}

int CChatSettings::Load()
{
    if (m_file.empty())
        m_file = ChatFolder_SettingsFile();
    ChatSettingsValues& v = m_values;
    v.BufferAutoClearOn = ReadInt(kInit, "BufferAutoClearOn", 1, m_file);
    v.BufferClearLineNum = ReadInt(kInit, "BufferClearLineNum", 300, m_file);
    v.EnterAlarmOn = ReadInt(kInit, "EnterAlarmOn", 0, m_file);
    ReadText(kInit, "EnterAlarmFile", v.EnterAlarmFile, sizeof v.EnterAlarmFile - 1, m_file);
    v.ChatAlarmOn = ReadInt(kInit, "ChatAlarmOn", 0, m_file);
    ReadText(kInit, "ChatAlarmFile", v.ChatAlarmFile, sizeof v.ChatAlarmFile - 1, m_file);
    v.HeadOn = ReadInt(kInit, "HeadOn", 0, m_file);
    ReadText(kInit, "HeadSentence", v.HeadSentence, sizeof v.HeadSentence - 1, m_file);
    v.TailOn = ReadInt(kInit, "TailOn", 0, m_file);
    ReadText(kInit, "TailSentence", v.TailSentence, sizeof v.TailSentence - 1, m_file);
    v.REColor = static_cast<COLORREF>(ReadInt(kInit, "REColor", 0xFFFFFF, m_file));
    ReadText(kFont, "FontName", v.FontName, sizeof v.FontName - 1, m_file);
    v.FontColor = static_cast<COLORREF>(ReadInt(kFont, "FontColor", 0, m_file));
    v.FontStyle = ReadInt(kFont, "FontStyle", 0, m_file);
    v.FontSize = ReadInt(kFont, "FontSize", 10, m_file);
    LoadMacros();
    return 1;
}

void CChatSettings::LoadMacros()
{
    if (m_file.empty())
        m_file = ChatFolder_SettingsFile();
    m_macros.clear();
    for (int n = 0;; ++n) {
        char key[32];
        ChatMacro entry{};
        snprintf(key, sizeof key, "Macro_%d", n);
        ReadText(kMacros, key, entry.Text, kMacroTextLimit, m_file);
        if (!entry.Text[0])
            break;
        char abbreviation[kMacroTextLimit + 1];
        snprintf(key, sizeof key, "Abb_%d", n);
        ReadText(kMacros, key, abbreviation, kMacroTextLimit, m_file);
        if (abbreviation[0]) {
            if (strlen(abbreviation) > kAbbreviationLimit)
                break;
            Copy(entry.Key, sizeof entry.Key, abbreviation);
        } else {
            snprintf(key, sizeof key, "HK_%d", n);
            entry.HotKey = ReadInt(kMacros, key, 0, m_file);
            if (entry.HotKey <= 0)
                break;
            ChatMacro_HotKeyName(entry.HotKey, entry.Key, sizeof entry.Key);
        }
        m_macros.push_back(entry);
    }
}

void CChatSettings::Save() const
{
    WriteInt(kInit, "REColor", static_cast<int>(m_values.REColor), m_file);
    WritePrivateProfileStringA(kFont, "FontName", m_values.FontName, m_file.c_str());
    WriteInt(kFont, "FontColor", static_cast<int>(m_values.FontColor), m_file);
    WriteInt(kFont, "FontSize", m_values.FontSize, m_file);
    WriteInt(kFont, "FontStyle", m_values.FontStyle, m_file);
}

bool CChatSettings::FindHotKeyText(int hotKey, char* out, size_t size) const
{
    if (!out || size == 0)
        return false;
    for (int n = 0;; ++n) {
        char key[32];
        char text[kMacroTextLimit + 1];
        snprintf(key, sizeof key, "Macro_%d", n);
        ReadText(kMacros, key, text, kMacroTextLimit, m_file);
        if (!text[0])
            return false;
        snprintf(key, sizeof key, "HK_%d", n);
        if (ReadInt(kMacros, key, 0, m_file) == hotKey) {
            Copy(out, size, text);
            return true;
        }
    }
}

void ChatSettings_Create(void)
{
    if (!g_settings)
        g_settings = new CChatSettings();
    g_settings->Load();
}

void ChatSettings_Destroy(void)
{
    delete g_settings;
    g_settings = nullptr;
}

CChatSettings* ChatSettings_Get(void)
{
    return g_settings;
}
