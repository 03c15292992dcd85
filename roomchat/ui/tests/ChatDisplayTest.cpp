// The room display: emoticon tokens become pictures without touching the
// clipboard, trimming keeps the last lines, and the protocol log leaves out
// room passwords.
#include <gtest/gtest.h>

#include "ChatDisplay.h"
#include "ChatFolders.h"
#include "Emoticons.h"
#include "PPCPParser.h"
#include "PumpMessages.h"

#include <ole2.h>
#include <richedit.h>
#include <richole.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A folder with a catalogue of one picture, "smile", as the image folder.
class CDisplayFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        OleInitialize(nullptr);
        LoadLibraryA("riched20.dll");
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        char name[MAX_PATH];
        GetTempFileNameA(temp, "cdt", 0, name);
        DeleteFileA(name);
        m_folder = name;
        CreateDirectoryA(m_folder.c_str(), nullptr);
        CreateDirectoryA((m_folder + "\\Image").c_str(), nullptr);
        CreateDirectoryA((m_folder + "\\temp").c_str(), nullptr);
        WriteFile("Image\\chatimg.cid", "#00\tNIMB_CHAT_IMG_DEF\n#01\tFaces\tsmile.bmp\n#99\tsmile\tsmile.bmp\n");
        WritePicture("Image\\smile.bmp");
        ChatFolder_Override(m_folder.c_str(), m_folder.c_str());
        Emoticon_ResetTable();
        Emoticon_LoadTable();
        // Lines wait for the display's step, which the test's pumping runs.
        ChatDisplay_SetTiming(0, kNever);
        m_display = CreateWindowExA(0, RICHEDIT_CLASSA, "", WS_POPUP | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0, 0,
                                    300, 200, nullptr, nullptr, nullptr, nullptr);
        ChatDisplay_Prepare(m_display);
    }

    void TearDown() override
    {
        DestroyWindow(m_display);
        Emoticon_ResetTable();
        ChatFolder_Override(nullptr, nullptr);
        for (const char* file : {"Image\\chatimg.cid", "Image\\smile.bmp", "chatset.ini", "temp\\chat.log"})
            DeleteFileA((m_folder + "\\" + file).c_str());
        RemoveDirectoryA((m_folder + "\\Image").c_str());
        RemoveDirectoryA((m_folder + "\\temp").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    void WriteFile(const char* name, const std::string& text)
    {
        FILE* file = fopen((m_folder + "\\" + name).c_str(), "wb");
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }

    // A 16 x 16 24-bit yellow square with a red first pixel (bottom left)
    // and a blue last one (top right).
    void WritePicture(const char* name)
    {
        const int side = 16;
        const int stride = side * 3;
        BITMAPFILEHEADER file{};
        BITMAPINFOHEADER info{};
        info.biSize = sizeof info;
        info.biWidth = side;
        info.biHeight = side;
        info.biPlanes = 1;
        info.biBitCount = 24;
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info;
        file.bfSize = file.bfOffBits + stride * side;
        std::string bits;
        for (int i = 0; i < side * side; ++i)
            bits += std::string(i == 0 ? "\x00\x00\xFF" : i == side * side - 1 ? "\xFF\x00\x00" : "\x00\xFF\xFF", 3);
        WriteFile(name, std::string(reinterpret_cast<const char*>(&file), sizeof file) +
                            std::string(reinterpret_cast<const char*>(&info), sizeof info) + bits);
    }

    // Runs the display's step: the lines that wait show.
    bool Shown() const
    {
        return PumpMessagesUntil([&] { return !ChatDisplay_IsWaiting(m_display); });
    }

    static const UINT kNever = 600000;

    LONG ObjectCount() const
    {
        IRichEditOle* ole = nullptr;
        SendMessageA(m_display, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
        if (!ole)
            return -1;
        const LONG count = ole->GetObjectCount();
        ole->Release();
        return count;
    }

    std::string Text() const
    {
        char text[4096] = "";
        GETTEXTEX get = {sizeof text, GT_DEFAULT, CP_ACP, nullptr, nullptr};
        SendMessageA(m_display, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(text));
        return text;
    }

    std::string m_folder;
    HWND m_display = nullptr;
};

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    HANDLE data = GetClipboardData(CF_TEXT);
    if (data) {
        const char* locked = static_cast<const char*>(GlobalLock(data));
        if (locked)
            text = locked;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const char* text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(memory)), text);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

TEST_F(CDisplayFixture, EmoticonBecomesAPictureAndTheClipboardStays)
{
    ASSERT_NE(nullptr, Emoticon_Table()) << "the catalogue was not read";
    SetClipboardText("the user's own text");
    AppendChatText(m_display, "hi <smile> there", RGB(0, 0, 255), 0, 10, nullptr, 1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(1, ObjectCount());
    EXPECT_EQ("the user's own text", ClipboardText());
    const std::string text = Text();
    EXPECT_EQ(std::string::npos, text.find("<smile>")) << text;
    EXPECT_EQ(0u, text.find("hi ")) << text;
}

// Pixels of the colour the display shows on screen.
int PixelsOf(HWND display, COLORREF colour)
{
    RedrawWindow(display, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT client;
    GetClientRect(display, &client);
    HDC dc = GetDC(display);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x)
            count += GetPixel(dc, x, y) == colour ? 1 : 0;
    }
    ReleaseDC(display, dc);
    return count;
}

TEST_F(CDisplayFixture, PicturesShowWholeOnScreen)
{
    AppendChatText(m_display, "hi <smile> there <smile>\n", 0, 0, 10, nullptr, 1);
    ASSERT_TRUE(Shown());
    // Each picture with its two corners: none lost or shifted out.
    EXPECT_GE(PixelsOf(m_display, RGB(255, 255, 0)), 2 * (16 * 16 - 2));
    EXPECT_GE(PixelsOf(m_display, RGB(255, 0, 0)), 2);
    EXPECT_GE(PixelsOf(m_display, RGB(0, 0, 255)), 2);
}

struct TokenCase {
    const char* Text;
    LONG Pictures;
    const char* Shown;  // what stays as text, pictures left out
};

TEST_F(CDisplayFixture, OnlyKnownClosedTokensBecomePictures)
{
    const TokenCase cases[] = {
        {"<smile", 0, "<smile"},
        {"<frown>", 0, "<frown>"},
        {"<<smile>", 1, "<"},
        {"a<smile>b<smile>c", 2, "abc"},
        {"<Smile>", 0, "<Smile>"},
    };
    for (const TokenCase& c : cases) {
        SetWindowTextA(m_display, "");
        AppendChatText(m_display, c.Text, 0, 0, 10, nullptr, 1);
        ASSERT_TRUE(Shown()) << c.Text;
        EXPECT_EQ(c.Pictures, ObjectCount()) << c.Text;
        std::string text = Text();
        // Each picture stands in the text as one object character.
        std::string plain;
        for (char ch : text) {
            if (static_cast<unsigned char>(ch) < 0x80 && ch != ' ' && ch != '?')
                plain += ch;
        }
        EXPECT_EQ(c.Shown, plain) << c.Text << " showed " << text;
    }
    SetWindowTextA(m_display, "");
    AppendChatText(m_display, "<smile>", 0, 0, 10, nullptr, 0);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(0, ObjectCount()) << "emoticons off";
}

// Where each picture stands, in characters from the start of the display.
std::vector<LONG> PicturePositions(HWND display)
{
    std::vector<LONG> positions;
    IRichEditOle* ole = nullptr;
    SendMessageA(display, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
    if (!ole)
        return positions;
    for (LONG i = 0; i < ole->GetObjectCount(); ++i) {
        REOBJECT object{};
        object.cbStruct = sizeof object;
        if (ole->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) == S_OK)
            positions.push_back(object.cp);
    }
    ole->Release();
    return positions;
}

COLORREF ColourAt(HWND display, LONG position)
{
    CHARRANGE range = {position, position + 1};
    SendMessageA(display, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    SendMessageA(display, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format.crTextColor;
}

TEST_F(CDisplayFixture, PicturesStandWhereTheirTokensStoodAndTheTextAfterKeepsItsFormat)
{
    AppendChatText(m_display, "nick", RGB(0, 0, 0), CFE_BOLD, 10, nullptr, 0);
    AppendChatText(m_display, "ab<smile>cd<smile><smile>e", RGB(0, 0, 255), 0, 10, nullptr, 1);
    AppendChatText(m_display, "\n", 0, 0, 10, nullptr, 0);
    AppendChatText(m_display, "x<smile>", RGB(255, 0, 0), 0, 10, nullptr, 1);
    // All four went in as one insert.
    ASSERT_TRUE(Shown());
    const std::vector<LONG> expected = {6, 9, 10, 14};
    EXPECT_EQ(expected, PicturePositions(m_display));
    // "nickab" 0-5, picture 6, "cd" 7-8, pictures 9-10, "e" 11, break 12, "x" 13.
    EXPECT_EQ(RGB(0, 0, 255), ColourAt(m_display, 7)) << "text after a picture";
    EXPECT_EQ(RGB(0, 0, 255), ColourAt(m_display, 11)) << "text after two pictures";
    EXPECT_EQ(RGB(255, 0, 0), ColourAt(m_display, 13)) << "the next line's own colour";
}

CHARFORMAT2A FormatAt(HWND display, LONG position)
{
    CHARRANGE range = {position, position + 1};
    SendMessageA(display, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_SIZE | CFM_FACE | CFM_LINK;
    SendMessageA(display, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

TEST_F(CDisplayFixture, AWholeLineKeepsEachRunsFormatItsPicturesAndItsText)
{
    // "\xC7\xD1" is one Korean syllable in the system code page.
    CDisplayLine line;
    line.Add("nick", RGB(10, 20, 30), CFE_BOLD, 10, nullptr, 0);
    line.Add(": ", RGB(10, 20, 30), CFE_BOLD, 10, nullptr, 0);
    line.Add("{a}\\<smile>\xC7\xD1 http://x.test/p<smile>", RGB(0, 0, 255), CFE_ITALIC, 14, "Courier New", 1);
    line.Add("\n", 0, 0, 10, nullptr, 0);
    AppendChatText(m_display, "first\n", 0, 0, 10, nullptr, 0);
    ChatDisplay_AppendLine(m_display, line);
    ChatDisplay_AppendLine(m_display, line);
    ASSERT_TRUE(Shown());
    // "first\r" 0-5; "nick: " 6-11, "{a}\" 12-15, picture 16, syllable 17,
    // " " 18, the address 19-33, picture 34, break 35; the second line from 36.
    const std::vector<LONG> expected = {16, 34, 46, 64};
    EXPECT_EQ(expected, PicturePositions(m_display));
    const std::string text = Text();
    EXPECT_NE(std::string::npos, text.find("nick: {a}\\")) << text;
    EXPECT_NE(std::string::npos, text.find("\xC7\xD1 http://x.test/p")) << text;
    const struct {
        LONG At;
        COLORREF Color;
        bool Bold;
        bool Italic;
        LONG Height;
        const char* Face;
    } runs[] = {
        {6, RGB(10, 20, 30), true, false, 200, nullptr},   {10, RGB(10, 20, 30), true, false, 200, nullptr},
        {12, RGB(0, 0, 255), false, true, 280, "Courier New"}, {17, RGB(0, 0, 255), false, true, 280, "Courier New"},
        {36, RGB(10, 20, 30), true, false, 200, nullptr},
    };
    for (const auto& run : runs) {
        const CHARFORMAT2A format = FormatAt(m_display, run.At);
        EXPECT_EQ(run.Color, format.crTextColor) << "at " << run.At;
        EXPECT_EQ(run.Bold, (format.dwEffects & CFE_BOLD) != 0) << "at " << run.At;
        EXPECT_EQ(run.Italic, (format.dwEffects & CFE_ITALIC) != 0) << "at " << run.At;
        EXPECT_EQ(run.Height, format.yHeight) << "at " << run.At;
        if (run.Face)
            EXPECT_STREQ(run.Face, format.szFaceName) << "at " << run.At;
    }
    EXPECT_NE(0u, FormatAt(m_display, 25).dwEffects & CFE_LINK) << "an address in a line is a link";
}

TEST_F(CDisplayFixture, AMissingPictureFileShowsTheToken)
{
    WriteFile("Image\\chatimg.cid", "#00\tNIMB_CHAT_IMG_DEF\n#01\tFaces\tsmile.bmp\n#99\tsmile\tsmile.bmp\n"
                                    "#99\tgone\tgone.bmp\n");
    Emoticon_ResetTable();
    Emoticon_LoadTable();
    for (int i = 0; i < 2; ++i)
        AppendChatText(m_display, "<gone><smile>", 0, 0, 10, nullptr, 1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(2, ObjectCount());
    EXPECT_NE(std::string::npos, Text().find("<gone>")) << Text();
}

TEST_F(CDisplayFixture, LinesWaitForTheDisplaysStepAndShowTogether)
{
    AppendChatText(m_display, "first\n", 0, 0, 10, nullptr, 0);
    ASSERT_TRUE(Shown());
    AppendChatText(m_display, "nick: ", 0, CFE_BOLD, 10, nullptr, 0);
    AppendChatText(m_display, "text <smile>", 0, 0, 10, nullptr, 1);
    AppendChatText(m_display, "\n", 0, 0, 10, nullptr, 0);
    EXPECT_TRUE(ChatDisplay_IsWaiting(m_display));
    EXPECT_EQ("first\r", Text()) << "shown before the step";
    EXPECT_EQ(0, ObjectCount());
    EXPECT_TRUE(IsWindowVisible(m_display)) << "drawing held while lines wait";
    ASSERT_TRUE(Shown());
    EXPECT_EQ("first\rnick: text ", Text().substr(0, 17));
    EXPECT_EQ(1, ObjectCount());
    EXPECT_TRUE(IsWindowVisible(m_display)) << "drawing is back on after the step";
}

TEST_F(CDisplayFixture, TheLastLineShowsAfterEachStep)
{
    RECT client;
    GetClientRect(m_display, &client);
    // One, two or three lines arrive before each step.
    LONG pictures = 0;
    for (int i = 0; i < 40; ++i) {
        for (int line = 0; line <= i % 3; ++line, ++pictures) {
            char text[32];
            snprintf(text, sizeof text, "line %d.%d <smile>", i, line);
            AppendChatText(m_display, "nick: ", 0, CFE_BOLD, 10, nullptr, 0);
            AppendChatText(m_display, text, 0, 0, 10, nullptr, 1);
            AppendChatText(m_display, "\n", 0, 0, 10, nullptr, 0);
        }
        ASSERT_TRUE(Shown()) << "step " << i;
        const LRESULT lines = SendMessageA(m_display, EM_GETLINECOUNT, 0, 0);
        POINTL last{};
        SendMessageA(m_display, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last),
                     SendMessageA(m_display, EM_LINEINDEX, lines - 2, 0));
        ASSERT_GE(last.y, 0) << "after step " << i;
        ASSERT_LT(last.y, client.bottom) << "after step " << i;
    }
    EXPECT_GT(SendMessageA(m_display, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(pictures, ObjectCount());
}

TEST_F(CDisplayFixture, AFloodShowsWithoutWaitingForTheStep)
{
    // The step never comes; lines older than the cap (0 here) show with the
    // next line, so that a thread kept busy by arriving lines shows them.
    ChatDisplay_SetTiming(kNever, 0);
    AppendChatText(m_display, "one <smile>\n", 0, 0, 10, nullptr, 1);
    AppendChatText(m_display, "two\n", 0, 0, 10, nullptr, 1);
    EXPECT_FALSE(ChatDisplay_IsWaiting(m_display));
    EXPECT_EQ("one ", Text().substr(0, 4));
    EXPECT_NE(std::string::npos, Text().find("two")) << Text();
    EXPECT_EQ(1, ObjectCount());

    // However far off the step, a long burst of lines does not all wait: a
    // few at a time show, so that the display keeps up within a frame or so.
    ChatDisplay_SetTiming(kNever, kNever);
    int waiting = 0, mostWaiting = 0;
    for (int i = 0; i < 100; ++i) {
        AppendChatText(m_display, "burst <smile>\n", 0, 0, 10, nullptr, 1);
        waiting = ChatDisplay_IsWaiting(m_display) ? waiting + 1 : 0;
        mostWaiting = std::max(mostWaiting, waiting);
    }
    EXPECT_GT(mostWaiting, 1);
    EXPECT_LT(mostWaiting, 50);
    ChatDisplay_Flush(m_display);
    EXPECT_EQ(101, ObjectCount());

    // Lines wait until someone reads the display; a display that goes with
    // lines waiting takes them along.
    AppendChatText(m_display, "three\n", 0, 0, 10, nullptr, 1);
    EXPECT_TRUE(ChatDisplay_IsWaiting(m_display));
    ChatDisplay_Flush(m_display);
    EXPECT_FALSE(ChatDisplay_IsWaiting(m_display));
    EXPECT_NE(std::string::npos, Text().find("three")) << Text();
    AppendChatText(m_display, "four\n", 0, 0, 10, nullptr, 1);
    DestroyWindow(m_display);
    m_display = nullptr;
    PumpMessages();
}

TEST_F(CDisplayFixture, TrimmingKeepsTheLastLines)
{
    ChatSettingsValues settings{};
    settings.BufferAutoClearOn = 1;
    settings.BufferClearLineNum = 30;
    for (int i = 0; i < 80; ++i) {
        char line[32];
        snprintf(line, sizeof line, "line %d\n", i);
        AppendChatText(m_display, line, 0, 0, 10, nullptr, 1);
        Room_AfterMessage(m_display, settings);
        // One line, or a burst of lines, per step.
        if (i % 8 == 7 || i < 40) {
            ASSERT_TRUE(Shown());
            const LRESULT lines = SendMessageA(m_display, EM_GETLINECOUNT, 0, 0);
            ASSERT_LE(lines, 31) << "after line " << i;
        }
    }
    const std::string text = Text();
    EXPECT_NE(std::string::npos, text.find("line 79")) << text;
    EXPECT_EQ(std::string::npos, text.find("line 40\r")) << text;
}

// The colour at the middle of the picture an object of the display gives.
COLORREF PictureColour(IOleObject* object)
{
    IDataObject* data = nullptr;
    if (!object || object->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)) != S_OK)
        return CLR_INVALID;
    FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM medium{};
    COLORREF colour = CLR_INVALID;
    if (data->GetData(&format, &medium) == S_OK) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, medium.hBitmap);
        colour = GetPixel(dc, 8, 8);
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseStgMedium(&medium);
    }
    data->Release();
    return colour;
}

TEST_F(CDisplayFixture, PicturesOfTrimmedLinesLeaveTheLaterOnesWhole)
{
    ChatSettingsValues settings{};
    settings.BufferAutoClearOn = 1;
    settings.BufferClearLineNum = 10;
    for (int i = 0; i < 25; ++i) {
        AppendChatText(m_display, "<smile>a<smile>\n", 0, 0, 10, nullptr, 1);
        Room_AfterMessage(m_display, settings);
        ASSERT_TRUE(Shown());
    }
    IRichEditOle* ole = nullptr;
    SendMessageA(m_display, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
    ASSERT_NE(nullptr, ole);
    const LONG count = ole->GetObjectCount();
    EXPECT_GE(count, 2 * 9);
    EXPECT_LE(count, 2 * 10);
    for (LONG i = 0; i < count; ++i) {
        REOBJECT object{};
        object.cbStruct = sizeof object;
        ASSERT_EQ(S_OK, ole->GetObject(i, &object, REO_GETOBJ_POLEOBJ)) << i;
        EXPECT_EQ(RGB(255, 255, 0), PictureColour(object.poleobj)) << "picture " << i;
        EXPECT_GT(object.sizel.cx, 0) << "picture " << i;
        object.poleobj->Release();
    }
    ole->Release();
    // A display that goes leaves the pictures to the next one.
    DestroyWindow(m_display);
    m_display = CreateWindowExA(0, RICHEDIT_CLASSA, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
    AppendChatText(m_display, "<smile>", 0, 0, 10, nullptr, 1);
    EXPECT_EQ(1, ObjectCount());
    EXPECT_EQ(std::vector<LONG>{0}, PicturePositions(m_display));
}

TEST_F(CDisplayFixture, LogLeavesOutPasswordLines)
{
    WriteFile("chatset.ini", "[ChatInitSet]\nLog=1\n");
    CPPCPParser password("sendpasswd", nullptr, 0);
    password.AddValue("passwd", "secret", 0);
    char* withPassword = nullptr;
    int length = 0;
    ASSERT_TRUE(password.GetAllocURL(&withPassword, &length, 0));
    WriteChatLog(withPassword, kChatLogSent);
    WriteChatLog("ppcp://message?data=4:hello", kChatLogReceived);
    free(withPassword);
    std::string log;
    FILE* file = fopen((m_folder + "\\temp\\chat.log").c_str(), "r");
    ASSERT_NE(nullptr, file);
    char line[512];
    while (fgets(line, sizeof line, file))
        log += line;
    fclose(file);
    EXPECT_EQ(std::string::npos, log.find("secret")) << log;
    EXPECT_NE(std::string::npos, log.find("[Recv] ppcp://message")) << log;
}

TEST_F(CDisplayFixture, LogIsOffByDefault)
{
    WriteChatLog("ppcp://message?data=4:hello", kChatLogReceived);
    FILE* file = fopen((m_folder + "\\temp\\chat.log").c_str(), "r");
    EXPECT_EQ(nullptr, file);
    if (file)
        fclose(file);
}

}  // namespace
