// The tooltip of a buddy row as the mouse brings it up, read as the
// driver reads it: its id, name, status or custom state, and status message.
#include "PanesFixture.h"

#include "BuddyPanesIds.h"
#include "ChannelPane.h"
#include "ChannelPanes.h"
#include "ChannelTabs.h"

#include "Contact.h"
#include "DriverTree.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstring>
#include <string>

namespace {

std::string Line(UINT label, const std::string& value)
{
    return std::string(Util_GetResString(label, 1)) + ":" + value;
}

RDF_Resource Buddy(const char* href, const char* status, const char* userDefined)
{
    RDF_Resource buddy = RDF_GetResource(RDFLib_GetDB(), href, 1);
    RDF_SetProperty(buddy, "NickName", "Tipped");
    RDF_SetProperty(buddy, "Status", status);
    RDF_SetProperty(buddy, "url", strcmp(status, "Offline") == 0 ? "" : "http://127.0.0.2:7979");
    RDF_SetProperty(buddy, "UserDefined", userDefined);
    return buddy;
}

using BuddyTipTest = CPanesTest;

TEST_F(BuddyTipTest, TheSelectedBuddysTipShowsItsCustomStateAndMessage)
{
    // The skin's state item, as the state list names it.
    RDF_Resource coffee = RDF_GetResource(RDFLib_GetDB(), "State:coffee", 1);
    RDF_SetProperty(coffee, "name", "Coffee break");
    // "bHVuY2g=" is "lunch".
    const struct {
        const char* href;
        const char* status;
        const char* userDefined;
        bool select;
        const char* stateLine;  // null: the status row text
        const char* message;    // null: no message line
    } cases[] = {
        {"pmtp:///tip1@127.0.0.1", "Online", "State:coffee&StateStr:bHVuY2g=", true, "Coffee break", "lunch"},
        {"pmtp:///tip2@127.0.0.1", "Busy", "State:coffee", true, "Coffee break", nullptr},
        // An offline buddy's state is no longer his: the status says so.
        {"pmtp:///tip3@127.0.0.1", "Offline", "State:coffee&StateStr:bHVuY2g=", true, nullptr, "lunch"},
        {"pmtp:///tip4@127.0.0.1", "Online", "", true, nullptr, nullptr},
        // Only the selected row has a tip.
        {"pmtp:///tip5@127.0.0.1", "Online", "State:coffee", false, nullptr, nullptr},
    };
    RDF_Resource channel = RDF_GetResource(RDFLib_GetDB(), "test:tips", 1);
    RDF_SetContainer(channel, 1);
    RDF_SetProperty(channel, "name", "Tips");
    for (const auto& c : cases)
        RDF_AppendChild(channel, Buddy(c.href, c.status, c.userDefined));
    CChannelPane* pane = CreateChannelPane(m_Tabs->GetWindow(), channel, 0);
    ASSERT_TRUE(pane);
    pane->OnActivate();
    HWND tree = pane->GetTreeWindow();
    MoveWindow(tree, 0, 24, 300, 400, TRUE);
    ShowWindow(tree, SW_SHOW);
    HTREEITEM row = TreeView_GetRoot(tree);
    for (const auto& c : cases) {
        ASSERT_TRUE(row) << c.href;
        if (c.select)
            ASSERT_EQ(1, Drive_SelectTreeRow(tree, row));
        else
            TreeView_SelectItem(tree, nullptr);
        std::string expected;
        if (c.select) {
            CContact* contact = Contact_FindById(c.href + strlen("pmtp:///"));
            ASSERT_TRUE(contact) << c.href;
            char statusRow[256] = "";
            Presence_GetStatusRowText(contact, statusRow, sizeof statusRow);
            expected = "ID:" + std::string(contact->GetId()) + "\n" + Line(209, "Tipped") + "\n" +
                       Line(IDS_PANE_TIP_STATUS, c.stateLine ? c.stateLine : statusRow);
            if (c.message)
                expected += "\n" + Line(IDS_PANE_TIP_MESSAGE, c.message);
        }
        // The tip follows the pointer through the display, which may lag
        // behind: read it until it settles.
        std::string tip;
        int read = 0;
        Test_PumpUntil([&] {
            read = Drive_ReadTreeTip(tree, row, &tip);
            return read == 1 && tip == expected;
        });
        EXPECT_EQ(1, read) << c.href;
        EXPECT_EQ(expected, tip) << c.href;
        row = TreeView_GetNextSibling(tree, row);
    }
    delete pane;
}

}  // namespace
