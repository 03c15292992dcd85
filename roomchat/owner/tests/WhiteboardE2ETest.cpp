// Members drawing together on a room of the stand-in's chat server, as
// users would: alice picks her tools from the palette, a colour from the
// colour dialog and a size from the font dialog, draws a 120-point stroke, a
// rectangle and a text, and drags the stroke; bob's board holds the stroke
// moved whole. A JPEG and a GIF background reach every member, a late joiner
// gets every page with its objects and background, and the pictures saved
// through the save dialog open in ImageMagick with the chosen size.
#include <winsock2.h>

#include "DriverWindows.h"
#include "OwnerChildren.h"
#include "OwnerDrive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char PaletteClass[] = "WBToolWindowClass";
const int BackgroundUrl = 1007, BackgroundSend = 1008;
const int BoardToggle = 52015, ToolButton = 52002, PageBox = 52000, PageNew = 52007, Canvas = 52010;
const int SaveSmall = 40509, SaveMedium = 40511, SaveLarge = 40514;
const int TitleEdit = 1081;
// The common dialogs' controls: the file type and font size boxes, the colour dialog's
// button that opens its custom part, and its red, green and blue fields.
const int FileTypes = 0x470, FontSizes = 0x472, ColourDefine = 0x2cf, ColourRed = 0x2c2, ColourGreen = 0x2c3, ColourBlue = 0x2c4;
const int JpegType = 0, BmpType = 1;
const COLORREF Blue = RGB(0, 0, 200);

// What alice draws, in canvas coordinates (the canvas is not scrolled).
const int StrokeLeft = 70, StrokeY = 70, StrokePoints = 120, MoveDown = 40;
const RECT Box = {20, 150, 120, 200};
const POINT TextAt = {140, 150};
const int TextPoints = 20;

// A member in the lobby who enters the only listed room and shows its
// board.
::testing::AssertionResult EnterAndShowBoard(CChild* member, HWND* room)
{
    HWND lobby = WaitFor(kOwnerLobbyClass, member->Pid());
    if (!lobby)
        return ::testing::AssertionFailure() << "no lobby";
    ::testing::AssertionResult entered = Owner_EnterListedRoom(lobby, room);
    if (!entered)
        return entered << "; the program said: " << member->ReadUntil("\x01");
    if (!Until([&] { return Drive_Click(*room, BoardToggle) != 0; }))
        return ::testing::AssertionFailure() << "the board button is refused";
    return ::testing::AssertionSuccess();
}

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

// Opens the palette of the button and clicks its entry, as the user does.
bool PickFromPalette(DWORD pid, HWND room, int button, int entry)
{
    if (!Drive_Click(room, ToolButton + button))
        return false;
    HWND palette = WaitFor(PaletteClass, pid, 10000);
    if (!palette)
        return false;
    const int x = (entry % 4) * 21 + 10, y = (entry / 4) * 21 + 10;
    CWindowQuery gone;
    gone.Handle = palette;
    return Drive_Post(palette, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)) && Drive_Post(palette, WM_LBUTTONUP, 0, At(x, y)) &&
           Drive_WaitGone(gone, 10000);
}

// A drag over the canvas through the points, the button held.
bool Drag(HWND canvas, const std::vector<POINT>& points)
{
    bool posted = Drive_Post(canvas, WM_MOUSEMOVE, 0, At(points.front().x, points.front().y)) &&
                  Drive_Post(canvas, WM_LBUTTONDOWN, MK_LBUTTON, At(points.front().x, points.front().y));
    for (size_t i = 1; posted && i < points.size(); ++i)
        posted = Drive_Post(canvas, WM_MOUSEMOVE, MK_LBUTTON, At(points[i].x, points[i].y));
    return posted && Drive_Post(canvas, WM_LBUTTONUP, 0, At(points.back().x, points.back().y));
}

// Types the colour into the colour dialog that the button opens.
bool ChooseColour(DWORD pid, HWND room, int button, COLORREF colour)
{
    if (!Drive_Click(room, ToolButton + button))
        return false;
    HWND dialog = Owner_WaitDialog(pid, ColourDefine);
    if (!dialog || !Drive_Click(dialog, ColourDefine) ||
        !Until([&] { return IsWindowVisible(GetDlgItem(dialog, ColourRed)) != 0; }, 10000))
        return false;
    const int parts[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    const int fields[] = {ColourRed, ColourGreen, ColourBlue};
    for (int i = 0; i < 3; ++i) {
        if (!Drive_Type(dialog, fields[i], std::to_string(parts[i])))
            return false;
    }
    // The fields take the keys in turn; the dialog reads them at each change.
    if (!Until([&] {
            std::string blue;
            return Drive_GetText(dialog, ColourBlue, &blue) && blue == std::to_string(parts[2]);
        }, 10000))
        return false;
    CWindowQuery gone;
    gone.Handle = dialog;
    gone.VisibleOnly = true;
    return Drive_Click(dialog, IDOK) && Drive_WaitGone(gone, 10000);
}

// Sets the text font's size in the font dialog that the button opens: a
// size over 24 points is refused, the next one taken.
bool ChooseFontSize(DWORD pid, HWND room, int button, int refused, int points)
{
    if (!Drive_Click(room, ToolButton + button))
        return false;
    HWND dialog = Owner_WaitDialog(pid, FontSizes);
    HWND size = dialog ? FindWindowExA(GetDlgItem(dialog, FontSizes), nullptr, "Edit", nullptr) : nullptr;
    auto give = [&](int value) {
        const std::string text = std::to_string(value);
        return size && Drive_Type(size, -1, text) && Until([&] {
                   std::string typed;
                   return Drive_GetText(size, -1, &typed) && typed == text;
               }, 10000) &&
               Drive_Click(dialog, IDOK);
    };
    if (!give(refused))
        return false;
    const std::string told = Owner_AnswerBox(pid, IDOK, dialog);
    if (told.find("24") == std::string::npos || !give(points))
        return false;
    CWindowQuery gone;
    gone.Handle = dialog;
    gone.VisibleOnly = true;
    return Drive_WaitGone(gone, 10000) != 0;
}

// Answers a dialog that asks for one line (the text tool, a page title).
bool AnswerLine(DWORD pid, const std::string& line)
{
    HWND dialog = Owner_WaitDialog(pid, TitleEdit);
    if (!dialog || !Drive_Type(dialog, TitleEdit, line))
        return false;
    if (!Until([&] {
            std::string typed;
            return Drive_GetText(dialog, TitleEdit, &typed) && typed == line;
        }, 10000))
        return false;
    CWindowQuery gone;
    gone.Handle = dialog;
    gone.VisibleOnly = true;
    return Drive_Click(dialog, IDOK) && Drive_WaitGone(gone, 10000);
}

// The first visible edit among the dialog's descendants: the file name.
BOOL CALLBACK FindEdit(HWND child, LPARAM found)
{
    if (Drive_GetClassName(child) == "Edit" && IsWindowVisible(child)) {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

std::string TempFolder()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return folder;
}

// Saves the member's current page through the picture-size command and the
// save dialog; true once the file is there.
bool SaveBoard(DWORD pid, HWND room, int command, int type, const std::string& path)
{
    DeleteFileA(path.c_str());
    if (!Drive_Post(room, WM_COMMAND, static_cast<WPARAM>(command), 0))
        return false;
    HWND dialog = Owner_WaitDialog(pid, FileTypes);
    HWND name = nullptr;
    if (dialog)
        EnumChildWindows(dialog, FindEdit, reinterpret_cast<LPARAM>(&name));
    // A pick from the type list ends with these two notices.
    LRESULT ignored = 0;
    HWND types = dialog ? GetDlgItem(dialog, FileTypes) : nullptr;
    if (!name || !types || !Drive_Send(types, CB_SETCURSEL, static_cast<WPARAM>(type), 0, 3000, &ignored) ||
        !Drive_Post(dialog, WM_COMMAND, MAKEWPARAM(FileTypes, CBN_SELENDOK), reinterpret_cast<LPARAM>(types)) ||
        !Drive_Post(dialog, WM_COMMAND, MAKEWPARAM(FileTypes, CBN_SELCHANGE), reinterpret_cast<LPARAM>(types)) ||
        !Drive_Type(name, -1, path))
        return false;
    if (!Until([&] {
            std::string typed;
            return Drive_GetText(name, -1, &typed) && typed == path;
        }, 10000))
        return false;
    if (!Drive_Click(dialog, IDOK))
        return false;
    return Until([&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow > 0;
    });
}

// A saved 24-bit bitmap file: its size and pixels, checked as a reader
// would take it.
struct CPicture {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Bits;
    bool Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream all;
        all << file.rdbuf();
        const std::string data = all.str();
        if (data.size() < 54 || data.compare(0, 2, "BM") != 0)
            return false;
        auto u32 = [&](size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(data[at])) |
                   static_cast<unsigned>(static_cast<unsigned char>(data[at + 1])) << 8 |
                   static_cast<unsigned>(static_cast<unsigned char>(data[at + 2])) << 16 |
                   static_cast<unsigned>(static_cast<unsigned char>(data[at + 3])) << 24;
        };
        const unsigned offset = u32(10), fileSize = u32(2), depth = u32(28) & 0xFFFF;
        Width = static_cast<int>(u32(18));
        Height = static_cast<int>(u32(22));
        const size_t stride = (static_cast<size_t>(Width) * 3 + 3) & ~size_t(3);
        if (offset != 54 || depth != 24 || fileSize != data.size() || Width <= 0 || Height <= 0 ||
            data.size() < offset + stride * Height)
            return false;
        Bits.assign(data.begin() + offset, data.end());
        return true;
    }
    COLORREF At(int x, int y) const
    {
        const size_t stride = (static_cast<size_t>(Width) * 3 + 3) & ~size_t(3);
        const unsigned char* p = &Bits[(Height - 1 - y) * stride + x * 3];
        return RGB(p[2], p[1], p[0]);
    }
};

const COLORREF White = RGB(255, 255, 255);

// What alice drew, as every board must show it on the first page.
void ExpectFirstPage(const CPicture& picture, const char* who)
{
    SCOPED_TRACE(who);
    // The green background at the top-left corner.
    const COLORREF back = picture.At(10, 10);
    EXPECT_TRUE(GetGValue(back) > 150 && GetRValue(back) < 120 && GetBValue(back) < 120) << std::hex << back;
    // The stroke moved whole: every point on its new line, none on the old.
    // A polyline leaves out its last pixel.
    int moved = 0, left = 0;
    for (int x = StrokeLeft; x < StrokeLeft + StrokePoints - 1; ++x) {
        moved += picture.At(x, StrokeY + MoveDown) == RGB(0, 0, 0);
        left += picture.At(x, StrokeY) != White;
    }
    EXPECT_EQ(StrokePoints - 1, moved);
    EXPECT_EQ(0, left);
    // The rectangle's outline in the chosen colour, hollow.
    EXPECT_EQ(Blue, picture.At((Box.left + Box.right) / 2, Box.top));
    EXPECT_EQ(Blue, picture.At(Box.left, (Box.top + Box.bottom) / 2));
    EXPECT_EQ(White, picture.At((Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2));
    // The text in the chosen colour and size: its tall letters reach over
    // more rows than the first font's 13 pixels. Where the letters sit in
    // their line depends on the face's metrics.
    int rows = 0;
    for (int y = TextAt.y; y < TextAt.y + 6 * TextPoints; ++y) {
        bool inked = false;
        for (int x = TextAt.x; x < TextAt.x + 200 && !inked; ++x)
            inked = picture.At(x, y) == Blue;
        rows += inked;
    }
    EXPECT_GT(rows, 16);
}

void ExpectSecondPage(const CPicture& picture, const char* who)
{
    SCOPED_TRACE(who);
    const COLORREF back = picture.At(10, 10);
    EXPECT_TRUE(GetRValue(back) > 150 && GetGValue(back) < 100) << std::hex << back;
    EXPECT_EQ(White, picture.At(100, 100));
}

// A picture of the room beside the test program, the room brought over the
// other members' windows first.
void Shot(HWND room, const std::string& name)
{
    SetWindowPos(room, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(room, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_TRUE(Drive_SaveShot(room, (ProgramFolder() + "whiteboard-" + name + ".png").c_str()));
}

// Whether the member's program told that the picture was fetched.
::testing::AssertionResult Loaded(CChild* member, const std::string& url)
{
    const std::string told = member->ReadUntil("background loaded " + url);
    if (told.find("background loaded " + url) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << told;
}

// Shows another page, as the page box would.
bool ShowPage(HWND room, int page)
{
    HWND box = GetDlgItem(room, PageBox);
    LRESULT ignored = 0;
    return Drive_Send(box, CB_SETCURSEL, static_cast<WPARAM>(page - 1), 0, 3000, &ignored) &&
           Drive_Post(room, WM_COMMAND, MAKEWPARAM(PageBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

// What ImageMagick's identify makes of a file: "width height format", or
// "absent" when it is not installed. Run as the Unix program it is; Wine
// gives no handle for such a process, so its answer is awaited as a file.
std::string Identify(const std::string& path)
{
    typedef char*(CDECL * UnixName)(LPCWSTR);
    UnixName unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!unixName)
        return "absent";
    auto toUnix = [&](const std::string& windows) {
        char* name = unixName(Drive_Widen(windows).c_str());
        std::string result = name ? name : "";
        HeapFree(GetProcessHeap(), 0, name);
        return result;
    };
    const std::string answer = path + ".id", partial = answer + ".part";
    DeleteFileA(answer.c_str());
    const std::string in = toUnix(path), out = toUnix(answer), part = toUnix(partial);
    std::string line = "Z:\\bin\\sh -c \"if command -v identify >/dev/null; then identify -format '%w %h %m' '" + in +
                       "' >'" + part + "' 2>&1; else echo absent >'" + part + "'; fi; mv '" + part + "' '" + out +
                       "'\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return "absent";
    if (process.hProcess) {
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    if (!Until([&] { return GetFileAttributesA(answer.c_str()) != INVALID_FILE_ATTRIBUTES; }))
        return std::string();
    std::ifstream file(answer);
    std::string said;
    std::getline(file, said);
    file.close();
    DeleteFileA(answer.c_str());
    return said;
}

// ImageMagick names a bitmap file by its header's kind ("BMP3" for ours).
void ExpectIdentified(const std::string& path, const std::string& expected)
{
    const std::string said = Identify(path);
    if (said == "absent")
        return;  // without ImageMagick only our own reading counts
    EXPECT_EQ(expected, said.substr(0, expected.size())) << path << ": " << said;
}

}  // namespace

TEST(WhiteboardE2E, MembersDrawTogetherAndALateJoinerGetsEverything)
{
    ShortenChatTimeOut();
    CChatStandin standin;
    ASSERT_TRUE(standin.Started());
    const std::string port = standin.ChatPort();
    const std::string pictures = "http://127.0.0.1:" + standin.WebPort() + "/whiteboard/background.";
    const std::string folder = TempFolder();

    // alice hosts a room and shows its board; bob enters and shows his.
    CChild alice(LobbyOwnerLine("alice", "Ally", port));
    HWND aliceLobby = WaitFor(kOwnerLobbyClass, alice.Pid());
    ASSERT_TRUE(aliceLobby);
    HWND aliceOwner = OwnerWindow(alice.Pid());
    HWND aliceRoom = Owner_CreateRoom(aliceLobby, "Board");
    ASSERT_TRUE(aliceRoom);
    ASSERT_TRUE(Drive_Click(aliceRoom, BoardToggle));
    CChild bob(LobbyOwnerLine("bob", "Bobby", port));
    HWND bobRoom = nullptr;
    ASSERT_TRUE(EnterAndShowBoard(&bob, &bobRoom));
    ASSERT_TRUE(Until([&] { return Rows(aliceRoom, kOwnerMembers) == 2; }));
    HWND canvas = GetDlgItem(aliceRoom, Canvas);
    ASSERT_TRUE(canvas && Until([&] { return IsWindowVisible(canvas) != 0; }));

    // The first page takes the uploaded JPEG: both members fetch it.
    ASSERT_TRUE(Drive_Type(aliceOwner, BackgroundUrl, pictures + "jpg"));
    ASSERT_TRUE(Until([&] {
        std::string typed;
        return Drive_GetText(aliceOwner, BackgroundUrl, &typed) && typed == pictures + "jpg";
    }));
    ASSERT_TRUE(Drive_Click(aliceOwner, BackgroundSend));
    for (CChild* member : {&alice, &bob})
        EXPECT_TRUE(Loaded(member, pictures + "jpg"));

    // A 120-point pen stroke, then a blue rectangle and a text.
    ASSERT_TRUE(PickFromPalette(alice.Pid(), aliceRoom, 0, 1));
    std::vector<POINT> stroke;
    for (int i = 0; i < StrokePoints; ++i)
        stroke.push_back({StrokeLeft + i, StrokeY});
    ASSERT_TRUE(Drag(canvas, stroke));
    ASSERT_TRUE(PickFromPalette(alice.Pid(), aliceRoom, 0, 5));
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(aliceRoom, ToolButton + 4)));
    ASSERT_TRUE(ChooseColour(alice.Pid(), aliceRoom, 3, Blue));
    ASSERT_TRUE(Drag(canvas, {{Box.left, Box.top}, {Box.left + 40, Box.top + 20}, {Box.right, Box.bottom}}));
    ASSERT_TRUE(PickFromPalette(alice.Pid(), aliceRoom, 0, 2));
    ASSERT_FALSE(IsWindowVisible(GetDlgItem(aliceRoom, ToolButton + 4)));
    ASSERT_TRUE(ChooseFontSize(alice.Pid(), aliceRoom, 1, 30, TextPoints));
    ASSERT_TRUE(Drive_Post(canvas, WM_LBUTTONDOWN, MK_LBUTTON, At(TextAt.x, TextAt.y)));
    ASSERT_TRUE(AnswerLine(alice.Pid(), "hello board"));

    // With the select tool alice finds the stroke under the mouse and drags
    // it down.
    ASSERT_TRUE(PickFromPalette(alice.Pid(), aliceRoom, 0, 0));
    const int grab = StrokeLeft + 30;
    ASSERT_TRUE(Drive_Post(canvas, WM_MOUSEMOVE, 0, At(grab, StrokeY)));
    ASSERT_TRUE(Drag(canvas, {{grab, StrokeY}, {grab, StrokeY + MoveDown / 2}, {grab, StrokeY + MoveDown}}));

    // A second page with the uploaded GIF as its background; bob's page box
    // lists it while he stays on the first.
    ASSERT_TRUE(Drive_Click(aliceRoom, PageNew));
    ASSERT_TRUE(AnswerLine(alice.Pid(), "second"));
    ASSERT_TRUE(Until([&] {
        LRESULT pages = 0;
        return Drive_Send(GetDlgItem(bobRoom, PageBox), CB_GETCOUNT, 0, 0, 3000, &pages) && pages == 2;
    }));
    ASSERT_TRUE(Drive_Type(aliceOwner, BackgroundUrl, pictures + "gif"));
    ASSERT_TRUE(Until([&] {
        std::string typed;
        return Drive_GetText(aliceOwner, BackgroundUrl, &typed) && typed == pictures + "gif";
    }));
    ASSERT_TRUE(Drive_Click(aliceOwner, BackgroundSend));
    // A line said after the drawing comes to bob after all of it.
    ASSERT_TRUE(Owner_Say(aliceRoom, "all drawn"));
    ASSERT_TRUE(Owner_WaitShown(bobRoom, "all drawn"));
    for (CChild* member : {&alice, &bob})
        EXPECT_TRUE(Loaded(member, pictures + "gif"));

    // bob's pictures: the first page as JPEG and as bitmap, the second too.
    const std::string bobJpeg = folder + "board-bob.jpg", bobBmp = folder + "board-bob.bmp";
    ASSERT_TRUE(SaveBoard(bob.Pid(), bobRoom, SaveSmall, JpegType, bobJpeg));
    ASSERT_TRUE(SaveBoard(bob.Pid(), bobRoom, SaveMedium, BmpType, bobBmp));
    CPicture picture;
    ASSERT_TRUE(picture.Read(bobBmp));
    EXPECT_EQ(600, picture.Width);
    EXPECT_EQ(400, picture.Height);
    ExpectFirstPage(picture, "bob");
    ExpectIdentified(bobJpeg, "400 300 JPEG");
    ExpectIdentified(bobBmp, "600 400 BMP");
    Shot(aliceRoom, "alice");
    Shot(bobRoom, "bob");
    ASSERT_TRUE(ShowPage(bobRoom, 2));
    ASSERT_TRUE(SaveBoard(bob.Pid(), bobRoom, SaveSmall, BmpType, bobBmp));
    ASSERT_TRUE(picture.Read(bobBmp));
    ExpectSecondPage(picture, "bob");

    // carol comes late: her board gets both pages, every object and both
    // backgrounds.
    CChild carol(LobbyOwnerLine("carol", "Caz", port));
    HWND carolRoom = nullptr;
    ASSERT_TRUE(EnterAndShowBoard(&carol, &carolRoom));
    for (HWND room : {aliceRoom, bobRoom, carolRoom})
        ASSERT_TRUE(Until([&] { return Rows(room, kOwnerMembers) == 3; })) << Rows(room, kOwnerMembers);
    ASSERT_TRUE(Loaded(&carol, pictures + "jpg"));
    ASSERT_TRUE(Loaded(&carol, pictures + "gif"));
    ASSERT_TRUE(Owner_Say(aliceRoom, "welcome"));
    ASSERT_TRUE(Owner_WaitShown(carolRoom, "welcome"));
    const std::string carolBmp = folder + "board-carol.bmp";
    ASSERT_TRUE(SaveBoard(carol.Pid(), carolRoom, SaveLarge, BmpType, carolBmp));
    ASSERT_TRUE(picture.Read(carolBmp));
    EXPECT_EQ(800, picture.Width);
    EXPECT_EQ(600, picture.Height);
    ExpectFirstPage(picture, "carol");
    ExpectIdentified(carolBmp, "800 600 BMP");
    Shot(carolRoom, "carol");
    ASSERT_TRUE(ShowPage(carolRoom, 2));
    ASSERT_TRUE(SaveBoard(carol.Pid(), carolRoom, SaveSmall, BmpType, carolBmp));
    ASSERT_TRUE(picture.Read(carolBmp));
    ExpectSecondPage(picture, "carol");
    for (const std::string& path : {bobJpeg, bobBmp, carolBmp})
        DeleteFileA(path.c_str());
}
