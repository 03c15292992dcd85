// Slideshows: what a slide says about itself, merging a second list, the
// slide menu, the end of a list, and the lists other modules run.
#include "AniGifFixture.h"

#include "AniImage.h"
#include "ProgramIni.h"
#include "SlideProps.h"

namespace {

RDF_Resource Slide(const std::string& id, const std::vector<std::pair<const char*, const char*>>& properties)
{
    RDF_Resource slide = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
    for (const auto& property : properties)
        RDF_SetProperty(slide, property.first, property.second);
    return slide;
}

TEST_F(AniGifTest, ASlidesDurationIsItsSecondsHeldTo30000AndTenForWeather)
{
    const struct {
        const char* Duration;  // null: none
        const char* Kind;
        int Ms;
    } cases[] = {
        {"40000", nullptr, 30000000}, {"15", nullptr, 15000}, {"0", "Weather", 0}, {"-3", nullptr, 0},
        {nullptr, "Weather", 10000},  {"", "Weather", 10000}, {nullptr, nullptr, 0}, {nullptr, "weather", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::vector<std::pair<const char*, const char*>> properties;
        if (c.Duration)
            properties.emplace_back("Duration", c.Duration);
        if (c.Kind)
            properties.emplace_back("srctype", c.Kind);
        RDF_Resource slide = Slide("http://anigif.test/duration" + std::to_string(n++), properties);
        EXPECT_EQ(c.Ms, Banner_GetSlideDuration(slide)) << (c.Duration ? c.Duration : "(none)") << " "
                                                        << (c.Kind ? c.Kind : "");
    }
}

TEST_F(AniGifTest, AColourComesFromTheSlideElseTheListElseTheDefault)
{
    const COLORREF fallback = RGB(1, 2, 3);
    RDF_Resource list = Slide("http://anigif.test/colours", {{"TextColor", "(0,0,255)"}});
    const struct {
        const char* Text;  // the slide's; null: none
        COLORREF Expected;
    } cases[] = {
        {"(255,0,0)", RGB(255, 0, 0)},
        {"(255,0)", fallback},
        {"(255,     0,       0, 0)", fallback},
        {nullptr, RGB(0, 0, 255)},
    };
    int n = 0;
    for (const auto& c : cases) {
        RDF_Resource slide = Slide("http://anigif.test/colour" + std::to_string(n++), {});
        if (c.Text)
            RDF_SetProperty(slide, "TextColor", c.Text);
        EXPECT_EQ(c.Expected, Banner_GetColorProperty(slide, list, "TextColor", fallback))
            << (c.Text ? c.Text : "(none)");
    }
    EXPECT_EQ(fallback, Banner_GetColorProperty(Slide("http://anigif.test/colourless", {}), nullptr, "TextColor",
                                                fallback));
}

TEST_F(AniGifTest, ACachedPictureNeedsItsDateTheFileAndAPlainName)
{
    CreateDirectoryA(m_Folder.File("cache").c_str(), nullptr);
    Test_WriteFile(m_Folder.File("cache\\full.gif"), "GIF89a");
    Test_WriteFile(m_Folder.File("cache\\empty.gif"), "");
    Util_WriteIniString("Cache", "full.gif", "20260101");
    Util_WriteIniString("Cache", "empty.gif", "20260101");
    const struct {
        const char* Name;
        const char* Created;
        bool Cached;
    } cases[] = {
        {"full.gif", "20260101", true},     {"full.gif", "20260102", false}, {"full.gif", nullptr, false},
        {"empty.gif", "20260101", false},   {"missing.gif", "20260101", false},
        {"..\\full.gif", "20260101", false}, {"cache/../full.gif", "20260101", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::vector<std::pair<const char*, const char*>> properties = {{"imgname", c.Name}};
        if (c.Created)
            properties.emplace_back("CreatedDate", c.Created);
        EXPECT_EQ(c.Cached, Banner_IsCached(Slide("http://anigif.test/cache" + std::to_string(n++), properties)))
            << c.Name << " " << (c.Created ? c.Created : "(no date)");
    }
    std::string path;
    EXPECT_FALSE(Banner_GetCachePath(Slide("http://anigif.test/escape", {{"imgname", "..\\..\\x.gif"}}), &path))
        << "a name from the server stays in the cache folder";

    RDF_Resource fresh = Slide("http://anigif.test/fresh", {{"imgname", "new.gif"}, {"CreatedDate", "7"}});
    Test_WriteFile(m_Folder.File("cache\\new.gif"), "GIF89a");
    EXPECT_FALSE(Banner_IsCached(fresh));
    Banner_RecordCacheEntry(fresh);
    EXPECT_TRUE(Banner_IsCached(fresh));
}

TEST_F(AniGifTest, MergedSlidesSpreadThroughTheShowAndTheCurrentSlideStays)
{
    const struct {
        int Have;
        int Merge;
        int ShowingIndex;
        const char* Order;
    } cases[] = {
        {6, 2, 4, "s0 s1 s2 n0 s3 s4 s5 n1"},
        {2, 6, 1, "s0 n0 n1 n2 s1 n3 n4 n5"},
        {0, 2, 0, "n0 n1"},
        {3, 3, 0, "s0 n0 s1 n1 s2 n2"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string base = "http://anigif.test/merge" + std::to_string(n++);
        CAniGifWnd* window = Make(10 + n);
        ASSERT_NE(nullptr, window);
        window->SetListMode(1);
        ASSERT_EQ(1, window->StartSlideshow(List(base + "/old", TextSlides("s", c.Have)), 0));
        for (int i = 0; i < c.ShowingIndex; ++i)
            window->NextSlide();
        RDF_Resource showing = window->GetSlide(-1);
        EXPECT_EQ(1, window->MergeSlides(List(base + "/new", TextSlides("n", c.Merge))));
        EXPECT_EQ(c.Order, Ids(window->GetSlideList())) << c.Have << " + " << c.Merge;
        EXPECT_EQ(c.Have + c.Merge, window->GetSlideCount());
        if (showing) {
            EXPECT_EQ(showing, window->GetSlide(-1)) << "the slide shown stays current";
        }
    }
    CAniGifWnd* window = Make(30);
    EXPECT_EQ(0, window->MergeSlides(List("http://anigif.test/merge-none", ""))) << "nothing to merge";
}

TEST_F(AniGifTest, TheSlideMenuHasOneItemPerTextAndStartsAColumnEveryScreenfull)
{
    CAniGifWnd* window = Make(31);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, window->StartSlideshow(List("http://anigif.test/menu40", TextSlides("m", 40)), 0));
    HMENU menu = window->BuildSlideMenu(600);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(40, GetMenuItemCount(menu));
    for (int id : {29, 30, 31}) {
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
        ASSERT_TRUE(GetMenuItemInfoA(menu, static_cast<UINT>(id), FALSE, &item));
        EXPECT_EQ(id == 30, (item.fType & MFT_MENUBARBREAK) != 0) << "item " << id;
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(Child(window->GetSlideList(), id - 1)), item.dwItemData);
    }
    EXPECT_EQ(MF_CHECKED, GetMenuState(menu, 1, MF_BYCOMMAND) & MF_CHECKED) << "the slide shown";
    DestroyMenu(menu);

    // Repeated and empty texts: the second "Same" is shown, and the first
    // "Same" item takes its check.
    CAniGifWnd* other = Make(32);
    other->SetListMode(1);
    ASSERT_EQ(1, other->StartSlideshow(List("http://anigif.test/menudup",
                                            "<child href=\"a\" Title=\"Same\" /><child href=\"b\" Tooltip=\"Tip\" "
                                            "Title=\"x\" /><child href=\"c\" Title=\"Same\" />"
                                            "<child href=\"d\" />"),
                                       0));
    other->NextSlide();
    other->NextSlide();
    menu = other->BuildSlideMenu(600);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(2, GetMenuItemCount(menu));
    char text[32] = "";
    GetMenuStringA(menu, 2, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ("Tip", text) << "the tooltip names the slide first";
    EXPECT_EQ(MF_CHECKED, GetMenuState(menu, 1, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(0u, GetMenuState(menu, 2, MF_BYCOMMAND) & MF_CHECKED);
    DestroyMenu(menu);
}

TEST_F(AniGifTest, AtTheEndOfItsListAShowAsksForARefreshNowOrWhenShownAgain)
{
    const UINT refresh = 40170;
    CAniGifWnd* window = Make(33);
    ASSERT_NE(nullptr, window);
    ASSERT_EQ(1, window->StartSlideshow(List("http://anigif.test/end", TextSlides("e", 2)), refresh));
    EXPECT_EQ(2, window->GetSlideCount());
    char text[32] = "";
    GetWindowTextA(window->GetWindow(), text, sizeof text);
    EXPECT_STREQ("e0", text);
    ASSERT_NE(nullptr, window->GetImage()) << "a text slide is a rising text";
    EXPECT_EQ(ANI_KIND_TEXT, window->GetImage()->GetKind());
    Drain();

    window->NextSlide();
    window->NextSlide();
    auto commands = Drain();
    bool asked = false;
    for (const auto& command : commands)
        asked = asked || command.first == refresh;
    EXPECT_TRUE(asked) << "a shown window asks at once";
    EXPECT_FALSE(window->IsRefreshPending());

    ShowWindow(window->GetWindow(), SW_HIDE);
    window->StartSlideshow(List("http://anigif.test/end2", TextSlides("f", 1)), refresh);
    window->NextSlide();
    EXPECT_TRUE(window->IsRefreshPending());
    EXPECT_EQ(nullptr, window->GetImage()) << "nothing more is shown";
    for (const auto& command : Drain())
        EXPECT_NE(refresh, command.first) << "a hidden window waits";
    window->PostPendingRefresh();
    commands = Drain();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(refresh, commands[0].first);
    EXPECT_FALSE(window->IsRefreshPending());
}

TEST_F(AniGifTest, ListsOfOtherModulesLoopInTheirWindowFromTextOrReply)
{
    CAniGifWnd* window = Make(34);
    ASSERT_NE(nullptr, window);
    const std::string text = "<RDF:RDF><Topic id=\"ResultList\">" + TextSlides("p", 2) + "</Topic></RDF:RDF>";
    const AniGif_ListStruct inlineList = {m_Parent, window->GetWindow(), 34, "http://anigif.test/inline",
                                          text.c_str(), 0};
    AniGif_LoadList(m_Parent, WM_COMMAND, ANIGIF_CMD_LISTREPLY, &inlineList);
    EXPECT_TRUE(window->IsListMode());
    EXPECT_EQ("p0 p1", Ids(window->GetSlideList()));
    Drain();
    for (int i = 0; i < 3; ++i)
        window->NextSlide();
    EXPECT_EQ(1, window->GetSlideIndex() % 2);
    for (const auto& command : Drain())
        EXPECT_NE(static_cast<UINT>(-1), command.first) << "a looping list asks for nothing";

    CAniGifWnd* other = Make(35);
    AniGif_ListReplyStruct reply = {m_Parent, nullptr, 35, 0, List("http://anigif.test/reply", TextSlides("r", 3))};
    AniGif_StartList(&reply);
    EXPECT_TRUE(other->IsListMode());
    EXPECT_EQ(3, other->GetSlideCount());

    // Records that name no window change nothing.
    const AniGif_ListStruct nobody = {nullptr, nullptr, 0, "http://anigif.test/inline", text.c_str(), 0};
    AniGif_LoadList(m_Parent, WM_COMMAND, ANIGIF_CMD_LISTREPLY, &nobody);
    const AniGif_ListStruct noUrl = {m_Parent, nullptr, 35, nullptr, text.c_str(), 0};
    AniGif_LoadList(m_Parent, WM_COMMAND, ANIGIF_CMD_LISTREPLY, &noUrl);
    AniGif_ListReplyStruct failed = {m_Parent, nullptr, 35, 0, nullptr};
    AniGif_StartList(&failed);
    EXPECT_EQ(3, other->GetSlideCount());
}

}  // namespace
