#include "AddrBookFixture.h"

#include "AddrBookStore.h"
#include "LangResIds.h"
#include "ResString.h"
#include "Session.h"
#include "rdflib.h"

#include <commctrl.h>

namespace {

class CAddrBookEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        ASSERT_TRUE(RDFLib_Initialize());
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new CAddrBookEnvironment);
int g_Counter;

}  // namespace

void Test_PumpMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void CAddrBookTest::SetUp()
{
    m_Folder.reset(new CTempProgramFolder());
    g_Session.SetCredentials("alice", "pw");
    AddrBook_Reset();
    RDF_Resource old = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    if (old)
        RDF_RemoveChildren(old);
    m_BuddyRoot = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
    ++g_Counter;
}

void CAddrBookTest::TearDown()
{
    AddrBook_Reset();
    m_Folder.reset();
}

RDF_Resource CAddrBookTest::User(const std::string& id, const Properties& properties)
{
    RDF_Resource user = RDF_GetResource(RDFLib_GetDB(), ("pmtp:///" + id).c_str(), 1);
    for (const auto& property : properties)
        RDF_SetProperty(user, property.first.c_str(), property.second.c_str());
    return user;
}

RDF_Resource CAddrBookTest::Group(RDF_Resource parent, const std::string& name)
{
    const std::string id = "test:group-" + std::to_string(g_Counter) + "-" + name;
    RDF_Resource group = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
    RDF_SetProperty(group, "name", name.c_str());
    RDF_SetContainer(group, 1);
    RDF_AppendChild(parent ? parent : m_BuddyRoot, group);
    return group;
}

std::string CAddrBookTest::BookPath() const
{
    return AddrBook_GetRdfPath();
}
