// Replies that must not reach destroyed items, reply commands, the privacy
// lists, ids that are too long, and records of resources whose parent went.
#include "BuddyItems.h"
#include "BuddyTree.h"
#include "Contact.h"
#include "ItemRequest.h"
#include "ItemsFixture.h"
#include "BuddyItemsIds.h"
#include "LangResIds.h"
#include "MessageBoxAnswer.h"
#include "NetLink.h"
#include "PointerArray.h"
#include "PrivacyLists.h"
#include "ResString.h"
#include "ResourceAttachment.h"
#include "ServiceLink.h"
#include "TreeFactory.h"
#include "rdflib.h"

#include <cstring>
#include <memory>

namespace {

// An item that keeps the commands it was given.
class CRecordingItem : public CTreeItem {
public:
    CRecordingItem(RDF_Resource resource, int* calls) : CTreeItem(resource, nullptr, nullptr), m_Calls(calls) {}
    int OnCommand(int command, RDF_Resource data) override
    {
        ++*m_Calls;
        LastCommand = command;
        LastData = data;
        return 1;
    }
    int LastCommand = 0;
    RDF_Resource LastData = nullptr;

private:
    int* m_Calls;
};

int g_CommandsRun;
void CountCommand(RDF_ResourceStruct*)
{
    ++g_CommandsRun;
}

int IsTestServiceHost(const char* host)
{
    return strcmp(host, "service.test") == 0;
}

const char kReplyWithCommand[] =
    "<RDF:RDF>\n<Topic id=\"QP:ReplyRoot\" Command=\"PostMessage\" wParam=\"40157\">\n</Topic>\n"
    "<Topic id=\"ResultList\">\n<child href=\"http://x.test/a\" name=\"A\"/>\n</Topic>\n</RDF:RDF>\n";

// The reply's root carries the command; an id with ':' is taken as it
// stands, so the root is named in full.
std::string ReplyWithCommand(const std::string& url)
{
    return "<RDF:RDF>\n<Topic id=\"" + url +
           "#QP:ReplyRoot\" Command=\"PostMessage\" wParam=\"40157\">\n</Topic>\n"
           "<Topic id=\"ResultList\">\n<child href=\"http://x.test/a\" name=\"A\"/>\n</Topic>\n</RDF:RDF>\n";
}

size_t CountContacts()
{
    size_t count = 0;
    for (PointerListNode* node = Contact_GetAllContacts()->Next; node && node != Contact_GetAllContacts();
         node = node->Next)
        ++count;
    return count;
}

}  // namespace

class FaultTest : public CItemsTest {};

TEST_F(FaultTest, ReplyNeverReachesADestroyedItem)
{
    int calls = 0;
    RDF_Resource r = Resource("http://x/club-reply", {});
    auto* item = new CRecordingItem(r, &calls);
    auto* request = new CItemRequest(item, 40068);
    request->SetUrl("http://elsewhere.test/reply");
    EXPECT_EQ(item, request->GetItem());
    delete item;
    EXPECT_EQ(nullptr, request->GetItem()) << "the item cancels its request when it goes";
    request->OnComplete(1, "text/xml", kReplyWithCommand, sizeof kReplyWithCommand - 1);
    request->OnComplete(0, "text/plain", "", 0);
    EXPECT_EQ(0, calls);
    delete request;

    auto* alive = new CRecordingItem(r, &calls);
    auto* second = new CItemRequest(alive, 40069);
    second->SetUrl("http://elsewhere.test/reply");
    second->OnComplete(1, "text/xml", kReplyWithCommand, sizeof kReplyWithCommand - 1);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(40069, alive->LastCommand);
    EXPECT_NE(nullptr, alive->LastData);
    delete second;
    delete alive;
}

TEST_F(FaultTest, ReplyCommandsRunOnlyForServiceUrls)
{
    SERVICELINK service = {};
    service.IsServiceHost = IsTestServiceHost;
    ServiceLink_Install(&service);
    NETREQLINK net = {};
    net.RunRdfCommand = CountCommand;
    NetLink_Install(&net);

    int calls = 0;
    RDF_Resource r = Resource("http://x/cmd-reply", {});
    CRecordingItem item(r, &calls);
    struct Case {
        const char* Url;
        int Runs;
    } cases[] = {{"http://peer.test:7979/Member", 0}, {"http://service.test/club/Member", 1}};
    for (const Case& c : cases) {
        g_CommandsRun = 0;
        auto* request = new CItemRequest(&item, 40068);
        request->SetUrl(c.Url);
        const std::string reply = ReplyWithCommand(c.Url);
        request->OnComplete(1, "text/xml", reply.c_str(), reply.size());
        delete request;
        EXPECT_EQ(c.Runs, g_CommandsRun) << c.Url;
    }
    EXPECT_EQ(2, calls) << "the item gets its replies either way";
    const SERVICELINK noService = {};
    ServiceLink_Install(&noService);
    const NETREQLINK noNet = {};
    NetLink_Install(&noNet);
}

TEST_F(FaultTest, AddingToThePrivacyListsSavesThem)
{
    for (UINT list : {IDS_RES_ALLOWLIST, IDS_RES_PRIVACYLIST}) {
        const int before = CountPosted(WM_COMMAND, 40157);
        EXPECT_EQ(1, Tree_AddToPrivacyList(list, "priv@quill.co.kr", "Priv"));
        EXPECT_EQ(before + 1, CountPosted(WM_COMMAND, 40157)) << "list " << list << " was not saved";
        EXPECT_EQ(1, Tree_IsInPrivacyList(list, "priv@quill.co.kr"));
        EXPECT_EQ(0, Tree_AddToPrivacyList(list, "priv@quill.co.kr", "Priv")) << "already listed";
        EXPECT_EQ(before + 1, CountPosted(WM_COMMAND, 40157));
    }
}

TEST_F(FaultTest, OwnBuddyMenuAddsToTheBlockListAndSaves)
{
    RDF_Resource buddy = Resource("pmtp:///blockme@quill.co.kr", {{"type", "PBuddyItem"}, {"NickName", "Block"}});
    CTreeItem* item = Insert(&m_Pane, buddy);
    const int before = CountPosted(WM_COMMAND, 40157);
    item->OnCommand(40119, nullptr);
    EXPECT_EQ(1, Tree_IsInPrivacyList(IDS_RES_PRIVACYLIST, "blockme@quill.co.kr"));
    EXPECT_EQ(before + 1, CountPosted(WM_COMMAND, 40157));
}

TEST_F(FaultTest, TooLongIdIsRefusedWhenAdding)
{
    RDF_Resource group = Resource("http://x/long-group", {{"name", "Long"}, {"type", "PBuddyGroup"}});
    RDF_SetContainer(group, 1);
    TreeGroupRecord record = {m_Tree, nullptr, group};
    CMessageBoxAnswer answer(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);
    const std::string id(300, 'z');
    EXPECT_EQ(0, Tree_InsertBuddy(m_Main, &record, id.c_str(), "Z", nullptr));
    EXPECT_EQ(0u, RDF_CountChildren(group));
    ASSERT_EQ(1u, answer.GetTexts().size());
    EXPECT_EQ(Util_GetResString(IDS_TREE_ID_TOO_LONG, 1), answer.GetTexts()[0]);

    EXPECT_EQ(1, Tree_InsertBuddy(m_Main, &record, "fits@quill.co.kr", "Fits", nullptr));
    EXPECT_EQ(1u, RDF_CountChildren(group));
    EXPECT_NE(nullptr, TreeView_GetRoot(m_Tree));
}

TEST_F(FaultTest, RemovedParentKeepsTheItemsOfAShownResource)
{
    RDF_Resource group = Resource("http://x/parent-group", {});
    RDF_SetContainer(group, 1);
    RDF_Resource buddy = Resource("pmtp:///kept@quill.co.kr", {{"type", "ClubBuddy"}, {"Status", "Online"},
                                                                {"url", "http://10.0.0.5:7979"}});
    RDF_AppendChild(group, buddy);
    CTreeItem* item = Insert(&m_Pane, buddy);
    ASSERT_TRUE(Contact_GetItemList(buddy, 0)->Contains(item));
    // Releasing the resource's arcs unasserts its "parent" link with the
    // events that make the store drop the attachment.
    RDF_DeleteAllArcs(RDFLib_GetDB(), buddy);
    CTreeItemList* items = Contact_GetItemList(buddy, 0);
    ASSERT_NE(nullptr, items) << "the attachment of a resource that items show stays";
    EXPECT_TRUE(items->Contains(item));
    RDF_SetProperty(buddy, "url", "");
    Contact_FromResource(buddy)->Update(buddy);
    EXPECT_EQ(3, Image(item->GetHandle())) << "presence still reaches the item";
}

TEST_F(FaultTest, RemovedParentFreesTheRecordOfAnUnshownResource)
{
    RDF_Resource group = Resource("http://x/parent-group2", {});
    RDF_SetContainer(group, 1);
    RDF_Resource buddy = Resource("pmtp:///gone@quill.co.kr", {{"Status", "Online"}});
    RDF_AppendChild(group, buddy);
    ASSERT_NE(nullptr, Contact_FromResource(buddy));
    const size_t before = CountContacts();
    RDF_DeleteAllArcs(RDFLib_GetDB(), buddy);
    EXPECT_EQ(nullptr, RDF_GetAttachment(buddy));
    EXPECT_EQ(before - 1, CountContacts()) << "no contact record outlives its attachment";
    EXPECT_NE(nullptr, Contact_FromResource(buddy)) << "a new record is made on demand";
}
