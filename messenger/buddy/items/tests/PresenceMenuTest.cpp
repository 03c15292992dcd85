// Skin menus built from RDF lists, and the status menu pictures.
#include "PresenceMenus.h"

#include "ItemsFixture.h"
#include "rdflib.h"

class PresenceMenuTest : public CItemsTest {};

TEST_F(PresenceMenuTest, ListBecomesAMenu)
{
    RDF_Resource list = Resource("SKIN:TESTSTATE", {});
    RDF_SetContainer(list, 1);
    RDF_AppendChild(list, Resource("TSTATE:happy", {{"name", "Happy"}}));
    RDF_AppendChild(list, Resource("TSTATE:sep", {{"type", "SEPARATOR"}}));
    RDF_AppendChild(list, Resource("TSTATE:sleepy", {{"name", "Sleepy"}}));
    RDF_AppendChild(list, Resource("TSTATE:online", {{"name", "Online\\tF2"}, {"urlid", "40112"}}));
    Resource("SKIN:CMD:busy", {{"CmdID", "40113"}});
    RDF_AppendChild(list, Resource("TSTATE:busy", {{"name", "Busy"}, {"url", "SKIN:CMD:busy"}}));

    int next = 0;
    HMENU menu = Presence_BuildSkinMenu("sleepy", list, &next);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(3, next) << "two entries took running ids 1 and 2";
    ASSERT_EQ(5, GetMenuItemCount(menu));
    struct Case {
        int Position;
        UINT Id;
        const char* Text;
        bool Checked;
    } cases[] = {{0, 1, "Happy", false}, {2, 2, "Sleepy", true}, {3, 40112, "Online\tF2", false},
                 {4, 40113, "Busy", false}};
    for (const Case& c : cases) {
        char text[64] = "";
        GetMenuStringA(menu, c.Position, text, sizeof text, MF_BYPOSITION);
        EXPECT_EQ(c.Id, GetMenuItemID(menu, c.Position)) << c.Text;
        EXPECT_STREQ(c.Text, text);
        EXPECT_EQ(c.Checked, (GetMenuState(menu, c.Position, MF_BYPOSITION) & MF_CHECKED) != 0) << c.Text;
    }
    EXPECT_EQ(MF_SEPARATOR, GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(RDF_FindResource("TSTATE:sleepy"), Presence_SkinMenuEntry(menu, 2));
    DestroyMenu(menu);
    EXPECT_EQ(nullptr, Presence_BuildSkinMenu("x", nullptr, &next));
}

TEST_F(PresenceMenuTest, StatusPicturesAreLoadedOnceAndKept)
{
    const int images[] = {2, 3, 12, 13, 14, 15, 30};
    const int ids[] = {3470, 3471, 3472, 3473, 3474, 3475, 3480};
    for (size_t i = 0; i < sizeof images / sizeof images[0]; ++i) {
        EXPECT_EQ(ids[i], Presence_StatusMenuBitmapId(images[i])) << "image " << images[i];
        HBITMAP first = Presence_GetStatusMenuBitmap(images[i]);
        EXPECT_NE(nullptr, first) << "image " << images[i];
        EXPECT_EQ(first, Presence_GetStatusMenuBitmap(images[i])) << "image " << images[i];
    }
    EXPECT_EQ(nullptr, Presence_GetStatusMenuBitmap(16));
    EXPECT_EQ(0, Presence_StatusMenuBitmapId(0));
}
