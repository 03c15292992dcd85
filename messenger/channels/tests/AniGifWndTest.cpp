// The animated image window: the registry behind the main window's
// commands, the frame timer, and a window whose object has gone.
#include "AniGifFixture.h"

#include "AniImage.h"

namespace {

RECT PlaceInParent(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

TEST_F(AniGifTest, CreateCommandMakesOneWindowPerParentAndIdAndMovesIt)
{
    AniGif_CreateStruct first = {m_Parent, 10, 20, 100, 30, 7, 0};
    HWND window = AniGif_CreateFromStruct(&first);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindowVisible(window));
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    EXPECT_STREQ("AniGifWnd", name);
    EXPECT_EQ(7, GetDlgCtrlID(window));

    AniGif_CreateStruct again = {m_Parent, 50, 60, 140, 44, 7, 0};
    EXPECT_EQ(window, AniGif_CreateFromStruct(&again)) << "the same parent and id move the window";
    const RECT place = PlaceInParent(window);
    EXPECT_EQ(50, place.left);
    EXPECT_EQ(60, place.top);
    EXPECT_EQ(140, place.right - place.left);

    AniGif_CreateStruct other = {m_Parent, 0, 0, 10, 10, 8, 1};
    HWND second = AniGif_CreateFromStruct(&other);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(window, second);
    EXPECT_FALSE(IsWindowVisible(second)) << "an auto-sized window waits for its picture";

    EXPECT_EQ(nullptr, AniGif_CreateFromStruct(nullptr));
}

TEST_F(AniGifTest, FindAndDestroyMatchEveryGivenFieldAndNothingWhenAllAreNull)
{
    CAniGifWnd* a = Make(1);
    CAniGifWnd* b = Make(2);
    ASSERT_TRUE(a && b);
    const struct {
        const char* What;
        HWND Parent;
        HWND Window;
        int Id;
        CAniGifWnd* Found;
    } cases[] = {
        {"parent and id", m_Parent, nullptr, 2, b},
        {"window alone", nullptr, b->GetWindow(), 0, b},
        {"id alone", nullptr, nullptr, 1, a},
        {"parent alone: the first", m_Parent, nullptr, 0, a},
        {"a window of another id", nullptr, a->GetWindow(), 2, nullptr},
        {"another parent", GetDesktopWindow(), nullptr, 1, nullptr},
        {"all null", nullptr, nullptr, 0, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Found, AniGif_Find(c.Parent, c.Window, c.Id)) << c.What;

    AniGif_Destroy(nullptr, nullptr, 0);
    EXPECT_EQ(a, AniGif_Find(nullptr, nullptr, 1));
    EXPECT_EQ(b, AniGif_Find(nullptr, nullptr, 2));

    HWND window = a->GetWindow();
    AniGif_Destroy(m_Parent, nullptr, 1);
    EXPECT_EQ(nullptr, AniGif_Find(nullptr, nullptr, 1));
    EXPECT_EQ(b, AniGif_Find(nullptr, nullptr, 2));
    // Its window stays until the parent goes and must not reach the object.
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(nullptr, AniGif_FromWindow(window));
    for (UINT message : {UINT(WM_TIMER), UINT(WM_LBUTTONDOWN), UINT(WM_RBUTTONUP), UINT(WM_SETCURSOR)})
        SendMessageA(window, message, message == WM_TIMER ? ANIGIF_TIMER_SLIDE : 0, 0);
    SendMessageA(window, WM_COMMAND, kAniGifDownloadDone, 1);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    EXPECT_TRUE(Drain().empty()) << "a window without its object posts nothing";
}

TEST_F(AniGifTest, FramePeriodIsTheDelayTimesTheSpeedInTensOfMs)
{
    CAniGifWnd* window = Make(3);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, window->LoadFile(WriteGif("two.gif", 2, 5).c_str()));
    const struct {
        int Delay;  // 1/100 s; -1 keeps the file's 5
        int Speed;
        UINT Ms;
    } cases[] = {
        {-1, 1, 50}, {-1, 3, 150}, {-1, 0, 50}, {-1, -4, 50}, {0, 1, 10}, {0, 3, 30}, {12, 2, 240},
    };
    for (const auto& c : cases) {
        if (c.Delay >= 0) {
            Gif_FrameStruct frame = {};
            CAniImage* image = const_cast<CAniImage*>(window->GetImage());
            image->GetFrame(0, &frame);
            frame.Delay = static_cast<uint16_t>(c.Delay);
            image->SetFrame(0, frame);
        }
        window->SetSpeed(c.Speed);
        EXPECT_EQ(c.Ms, window->FramePeriod()) << "delay " << c.Delay << " speed " << c.Speed;
    }
}

TEST_F(AniGifTest, FramesAdvanceAndWrapWhileASingleFrameStopsTheTimer)
{
    CAniGifWnd* window = Make(4);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, window->LoadFile(WriteGif("three.gif", 3, 4).c_str()));
    window->Play();
    EXPECT_TRUE(window->HasFrameTimer());
    const int expected[] = {1, 2, 0, 1};
    for (int frame : expected) {
        window->OnFrameTimer();
        EXPECT_EQ(frame, window->GetFrameIndex());
        EXPECT_TRUE(window->HasFrameTimer());
    }
    window->Stop();
    window->OnFrameTimer();
    EXPECT_FALSE(window->HasFrameTimer()) << "a stopped animation sets no timer";

    ASSERT_EQ(1, window->LoadFile(WriteGif("one.gif", 1, 4).c_str()));
    window->Play();
    window->OnFrameTimer();
    EXPECT_EQ(0, window->GetFrameIndex());
    EXPECT_FALSE(window->HasFrameTimer()) << "a single frame stays without a timer";
}

TEST_F(AniGifTest, AnAutoSizedWindowTakesThePicturesSizeAndHidesWithoutOne)
{
    CAniGifWnd* window = Make(5, 1);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, window->LoadFile(WriteGif("wide.gif", 1, 4, 30, 12).c_str()));
    EXPECT_TRUE(IsWindowVisible(window->GetWindow()));
    RECT place = PlaceInParent(window->GetWindow());
    EXPECT_EQ(32, place.right - place.left);
    EXPECT_EQ(14, place.bottom - place.top);
    EXPECT_EQ(10, place.left) << "the position stays";

    Test_WriteFile(m_Folder.File("broken.gif"), "GIF89a broken");
    EXPECT_EQ(0, window->LoadFile(m_Folder.File("broken.gif").c_str()));
    EXPECT_EQ(nullptr, window->GetImage());
    EXPECT_FALSE(IsWindowVisible(window->GetWindow()));
    EXPECT_FALSE(window->HasFrameTimer());
}

TEST_F(AniGifTest, AClickWithoutASlideTellsTheParentItsIdAndAChosenSlideIsCounted)
{
    CAniGifWnd* window = Make(6);
    ASSERT_NE(nullptr, window);
    window->OnClick();
    auto commands = Drain();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(6u, commands[0].first);
    EXPECT_EQ(0, commands[0].second);

    RDF_Resource list = List("http://anigif.test/click", "<child href=\"s\" Title=\"T\" Command=\"Open\" />");
    ASSERT_NE(nullptr, list);
    RDF_Resource slide = Child(list, 0);
    ASSERT_NE(nullptr, slide);
    window->OnSlideChosen(slide);
    commands = Drain();
    ASSERT_EQ(2u, commands.size());
    EXPECT_EQ(6u, commands[0].first) << "a command of its own goes to the parent";
    EXPECT_EQ(reinterpret_cast<LPARAM>(slide), commands[0].second);
    EXPECT_EQ(static_cast<UINT>(ANIGIF_SLIDE_CLICKED), commands[1].first);
    EXPECT_EQ(reinterpret_cast<LPARAM>(slide), commands[1].second);
}

}  // namespace
