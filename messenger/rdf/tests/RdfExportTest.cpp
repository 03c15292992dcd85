// The main program's RDF exports answer by ordinal, each the function of
// that name. The server-module records (67, 68) join with the program.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

const char* const kOrdinals[] = {
    nullptr,
    "_Z22HT_WriteOutAsBookmarksP12RDF_DBStructP10PRFileDescP18RDF_ResourceStruct",
    "PL_strcat", "PL_strncasecmp", "RDFJSec_AddPrincipal", "RDFJSec_AddPrincipalUse",
    "RDFJSec_AddPrincipalUsePrivilege", "RDFJSec_AddTargetToPrincipalUse",
    "RDFJSec_AttributeOfPrincipal", "RDFJSec_AttributeOfTarget", "RDFJSec_ClosePrivilegeDB",
    "RDFJSec_DeletePrincipal", "RDFJSec_DeletePrincipalUse", "RDFJSec_DeletePrincipalUsePrivilege",
    "RDFJSec_DeleteTargetToPrincipalUse", "RDFJSec_GetPrincipalURLString", "RDFJSec_GetTargetName",
    "RDFJSec_InitPrivilegeDB", "RDFJSec_ListAllPrincipalUses", "RDFJSec_ListAllPrincipals",
    "RDFJSec_NewPrincipal", "RDFJSec_NewPrincipalUse", "RDFJSec_NewTarget", "RDFJSec_NextPrincipal",
    "RDFJSec_NextPrincipalUse", "RDFJSec_PrincipalID", "RDFJSec_PrincipalUseID",
    "RDFJSec_PrivilegeOfPrincipalUse", "RDFJSec_ReleaseCursor", "RDFJSec_SavePrivilegeDB",
    "RDFJSec_SetPrincipalAttribute", "RDFJSec_SetTargetAttribute", "RDFJSec_TargetOfPrincipalUse",
    "RDF_AddDataSource", "RDF_AddNotifiable", "RDF_ArcLabelsIn", "RDF_ArcLabelsOut", "RDF_Assert",
    "RDF_AssertFalse", "RDF_CanAssert", "RDF_CanAssertFalse", "RDF_CanUnassert",
    "RDF_CursorValueType", "RDF_DeleteAllArcs", "RDF_DeleteNotifiable", "RDF_DisposeCursor",
    "RDF_Find", "RDF_GetDB", "RDF_GetResource", "RDF_GetResourceName", "RDF_GetResourceRdfUrl",
    "RDF_GetResourceType", "RDF_GetSlotValue", "RDF_GetSources", "RDF_GetTargets",
    "RDF_HasAssertion", "RDF_Init", "RDF_NextValue", "RDF_PeekSlotValue", "RDF_ReleaseDB",
    "RDF_ReleaseDataSource", "RDF_ReleaseResource", "RDF_Shutdown", "RDF_Unassert", "RDF_Update",
    "RDF_ValueDataSource", "getAttributeValue", "quill_module", "rdf_module", "startsWith",
};
const int kLast = 69;

template <typename Function>
Function As(FARPROC proc)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(proc));
}

class RdfExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Module = LoadLibraryA("rdfexports.dll");
        ASSERT_NE(nullptr, m_Module) << "error " << GetLastError();
    }
    void TearDown() override { FreeLibrary(m_Module); }

    FARPROC ByOrdinal(int ordinal) { return GetProcAddress(m_Module, MAKEINTRESOURCEA(ordinal)); }

    HMODULE m_Module = nullptr;
};

TEST_F(RdfExports, EveryOrdinalIsTheFunctionOfItsName)
{
    ASSERT_EQ(static_cast<size_t>(kLast + 1), sizeof(kOrdinals) / sizeof(kOrdinals[0]));
    for (int ordinal = 1; ordinal <= kLast; ++ordinal) {
        const char* name = kOrdinals[ordinal];
        if (ordinal == 67 || ordinal == 68)
            continue;
        FARPROC byName = GetProcAddress(m_Module, name);
        EXPECT_NE(nullptr, byName) << "ordinal " << ordinal << " " << name;
        EXPECT_EQ(byName, ByOrdinal(ordinal)) << "ordinal " << ordinal << " " << name;
    }
    EXPECT_EQ(nullptr, ByOrdinal(kLast + 1));
}

TEST_F(RdfExports, CallsThroughOrdinalsAnswer)
{
    typedef int(__cdecl * StartsWith)(const char*, const char*);
    typedef int(__cdecl * Init)(void);
    typedef int(__cdecl * Shutdown)(void);
    typedef const char*(__cdecl * GetAttribute)(const char* const*, const char*);
    StartsWith startsWith = As<StartsWith>(ByOrdinal(69));
    Init init = As<Init>(ByOrdinal(56));
    Shutdown shutdown = As<Shutdown>(ByOrdinal(62));
    GetAttribute getAttribute = As<GetAttribute>(ByOrdinal(66));
    ASSERT_TRUE(startsWith && init && shutdown && getAttribute);
    EXPECT_EQ(1, startsWith("<rdf>", "<RDF><x>"));
    EXPECT_EQ(0, startsWith("<RDF:RDF>", "<RDF>"));
    EXPECT_EQ(0, init());
    EXPECT_EQ(-1, init()) << "second initialisation";
    EXPECT_EQ(0, shutdown());
    const char* pairs[] = {"href", "a", "name", "b", nullptr};
    EXPECT_STREQ("b", getAttribute(pairs, "name"));
    EXPECT_EQ(nullptr, getAttribute(pairs, "Name"));
}

} // namespace
