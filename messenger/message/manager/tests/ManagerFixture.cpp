#include "ManagerFixture.h"

#include "MsgLink.h"
#include "MsgMgrWindow.h"
#include "MsgRecord.h"
#include "MsgRows.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ResString.h"
#include "Session.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>

namespace {

unsigned g_Run;

}  // namespace

void ManagerTest::SetUp()
{
    MsgWindowsTest::SetUp();
    RDF_SetProperty(RDF_GetResource(RDFLib_GetDB(), "QP:PrivacyList", 1), "Option", "AllowAllUsers");
    MSGLINK link = {};
    link.AddReceivedRow = Msg_AddReceivedRow;
    link.AddSentRow = Msg_AddSentRow;
    link.CreateManager = MsgMgr_CreateDialog;
    MsgLink_Install(&link);
    // What a batch does to the received store is read at once.
    MsgMgr_SetSaveDelay(0);
    OpenManager();
}

void ManagerTest::OpenManager()
{
    // A user of its own each time: its stores start empty.
    m_User = "mgr" + std::to_string(++g_Run);
    m_Prefix = m_User;
    g_Session.SetCredentials(m_User.c_str(), "");
    MsgMgr_Destroy();
    RDF_RemoveChildren(MsgStore_GetReceived());
    RDF_RemoveChildren(MsgStore_GetSent());
    m_Manager = MsgMgr_Create(nullptr);
    ASSERT_NE(nullptr, m_Manager);
    MsgStore_Load(m_Manager);
}

void ManagerTest::TearDown()
{
    MsgMgr_Destroy();
    MsgMgr_SetSaveDelay(kMsgDefaultSaveDelayMs);
    g_Session.ClearCredentials();
    MsgWindowsTest::TearDown();
}

void ManagerTest::Deliver(WPARAM command, const std::string& children)
{
    const std::string base = "http://server.test/" + m_User + "/batch" + std::to_string(++m_Batch);
    const std::string text = Msg_WrapResultList(children);
    RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    ASSERT_NE(nullptr, reply);
    SendMessageA(m_Manager, WM_COMMAND, command, reinterpret_cast<LPARAM>(reply));
}

std::string ManagerTest::TypeWord(unsigned typeId)
{
    return Util_GetResString(typeId, 0);
}

std::string ManagerTest::Element(const std::string& id, unsigned typeId, const std::string& text,
                                 const std::string& from, const std::string& extra) const
{
    return "<child href=\"http://peer.test/" + m_Prefix + "/" + id + "\" Fromid=\"" + from + "\" MsgType=\"" + TypeWord(typeId) +
           "\" Time=\"2026-12-17 10:00\" Content=\"" + Msg_Base64(text.c_str(), text.size()) + "\" " + extra + " />\n";
}

HWND ManagerTest::List(int listId) const
{
    return GetDlgItem(m_Manager, listId);
}

int ManagerTest::Rows(int listId) const
{
    return static_cast<int>(SendMessageA(List(listId), LVM_GETITEMCOUNT, 0, 0));
}

std::string ManagerTest::Cell(int listId, int row, int column) const
{
    char text[1024] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(List(listId), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::string ManagerTest::RowId(int listId, int row) const
{
    RDF_Resource record = Msg_GetListItemData(List(listId), row);
    if (!record)
        return "(none)";
    const std::string url = RDF_GetResourceUrl(record);
    return url.substr(url.find_last_of('/') + 1);
}

int ManagerTest::Selected(int listId) const
{
    return Msg_GetFirstSelectedItem(List(listId));
}

void ManagerTest::Select(int listId, int row) const
{
    LVITEMA clear{};
    clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(List(listId), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
    LVITEMA select{};
    select.stateMask = select.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(List(listId), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&select));
}

std::string ManagerTest::ReceivedStoreText() const
{
    return Test_ReadFile(m_Folder->File("logs\\" + m_User + ".rcv"));
}

std::vector<RDF_Resource> ManagerTest::Children(RDF_Resource container)
{
    std::vector<RDF_Resource> records;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(children))
        records.push_back(child);
    RDF_DisposeCursor(children);
    return records;
}

RDF_Resource ManagerTest::FindRecord(RDF_Resource container, const std::string& id)
{
    for (RDF_Resource record : Children(container)) {
        const std::string url = RDF_GetResourceUrl(record);
        if (url.size() >= id.size() && url.compare(url.size() - id.size(), id.size(), id) == 0)
            return record;
    }
    return nullptr;
}
