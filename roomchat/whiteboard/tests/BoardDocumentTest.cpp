// The document's own operations: ids, the clipboard, scrolling, pages.
#include "BoardFixture.h"

namespace {

TEST(BoardDocument, StartsWithTheHostsTitledPage)
{
    CBoardDocument board("First");
    EXPECT_EQ(1, board.PageCount());
    EXPECT_EQ(1, board.CurrentPage());
    EXPECT_EQ("host", board.Page(0)->Owner);
    EXPECT_EQ("First", board.Page(0)->Title);
    EXPECT_EQ(nullptr, board.Page(1));
    EXPECT_EQ(nullptr, board.Page(-1));
    EXPECT_FALSE(board.SetCurrentPage(2));
    EXPECT_EQ(2, board.AddPage("b", true));
    EXPECT_EQ(2, board.CurrentPage());
}

TEST(BoardDocument, ScrollOffsetsStayWithinTheCanvas)
{
    struct Case {
        int X, Y, WantX, WantY;
    };
    const Case cases[] = {{5, 5, 5, 5}, {-5, -1, 0, 0}, {601, 401, 600, 400}, {600, 400, 600, 400}};
    for (const Case& c : cases) {
        CBoardDocument board("1");
        board.SetScroll(c.X, c.Y);
        EXPECT_EQ(c.WantX, board.ScrollX()) << c.X;
        EXPECT_EQ(c.WantY, board.ScrollY()) << c.Y;
    }
}

TEST(BoardDocument, PasteNeedsACopyAndMakesANewObjectOfThePaster)
{
    CBoardDocument board("1");
    EXPECT_EQ(-1, board.Paste(0, "bob")) << "nothing copied";
    WbObject rect;
    rect.Kind = WB_RECT;
    rect.Creator = "alice";
    rect.Points = {{1, 1}, {9, 9}};
    rect.Id = 7;
    ASSERT_EQ(0, board.AddReceived(0, rect, false));
    ASSERT_TRUE(board.Cut(0, 0));
    EXPECT_TRUE(board.Page(0)->Objects.empty());
    const int first = board.Paste(0, "bob");
    const int second = board.Paste(0, "bob");
    EXPECT_EQ(8, first) << "ids continue after the received one";
    EXPECT_EQ(9, second);
    ASSERT_EQ(2u, board.Page(0)->Objects.size());
    // Other boards record the paster as the creator, so this board does too.
    EXPECT_EQ("bob", board.Page(0)->Objects[0].Creator);
    EXPECT_EQ(9, board.Page(0)->Objects[0].Points[1].X);
    EXPECT_FALSE(board.Copy(0, 5));
    EXPECT_FALSE(board.RemoveObject(0, -1));
    EXPECT_FALSE(board.MoveObject(1, 0, 1, 1));
}

TEST(BoardDocument, FindMatchesIdCreatorAndKind)
{
    CBoardDocument board("1");
    WbObject a = Stroke("alice", 3);
    a.Id = 1;
    WbObject b = Stroke("bob", 3);
    b.Id = 1;
    board.AddReceived(0, a, false);
    board.AddReceived(0, b, false);
    EXPECT_EQ(0, board.FindObject(0, 1, "alice"));
    EXPECT_EQ(1, board.FindObject(0, 1, "bob", WB_PEN));
    EXPECT_EQ(-1, board.FindObject(0, 1, "bob", WB_LINE));
    EXPECT_EQ(-1, board.FindObject(0, 2, "bob"));
    EXPECT_EQ(-1, board.FindObject(3, 1, "bob"));
}

}  // namespace
