// The fixed documents of start-up, and the modules it brings up and down.
#include "CipherKey.h"
#include "LogFile.h"
#include "MainState.h"
#include "MessageBoxAnswer.h"
#include "ResString.h"
#include "StartupIds.h"
#include "NetLib.h"
#include "StartUp.h"
#include "StartupDoubles.h"
#include "StartupRdfs.h"
#include "TempProgramFolder.h"
#include "ValueCipher.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string ResultNames(const char* listId)
{
    RDF_Resource reply = RDF_GetResource(RDFLib_GetDB(), listId, 0);
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    if (!list)
        return "(none)";
    std::string names;
    RDF_Cursor cursor = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(cursor)) {
        const char* name = RDF_GetProperty(child, "name");
        names += (names.empty() ? "" : ",") + std::string(name ? name : "?");
    }
    RDF_DisposeCursor(cursor);
    return names;
}

std::string ListFile(const char* name)
{
    return std::string("<RDF:RDF>\n<Topic id=\"ResultList\">\n<child href=\"a\" name=\"") + name
        + "\" />\n</Topic>\n</RDF:RDF>\n";
}

TEST(StartupRdfs, ProgramFilesAndBuiltInDocumentsAreLoaded)
{
    CTempProgramFolder folder;
    Test_WriteFile(folder.File("Start.rdf"), ListFile("start"));
    Test_WriteFile(folder.File("MenuList.rdf"), ListFile("menus"));
    Test_WriteFile(folder.File("Menu.rdf"), ListFile("menu"));
    ASSERT_EQ(1, RDFLib_Initialize());
    Main_LoadStartupRdfs();
    EXPECT_EQ("start", ResultNames("QP://STARTRDF"));
    EXPECT_EQ("menus", ResultNames("QP://MENULIST"));
    EXPECT_EQ("menu", ResultNames("QP://MENURDF"));
    EXPECT_NE("(none)", ResultNames("QP://EXSTATUS")) << "the own edition's status list";
    EXPECT_NE("(none)", ResultNames("QP://NEWOPTIONS"));
    RDFLib_Shutdown();
}

TEST(StartupModules, BroughtUpAndDownOnce)
{
    CTempProgramFolder folder;
    g_StatusNameLoads = 0;
    g_CodeTableLoads = 0;
    EXPECT_EQ(0, Main_InitModules());
    EXPECT_EQ(1, g_StatusNameLoads);
    EXPECT_EQ(1, g_CodeTableLoads);
    EXPECT_EQ(1, NetLib_IsReady());
    EXPECT_NE(nullptr, RDFLib_GetDB());

    // The notice goes to the user once, however often shut-down is asked
    // for; the restart finds no program file in the test folder.
    Main_SetServerNotice("server says goodbye");
    CMessageBoxAnswer boxes(Util_GetResString(IDS_BOX_CAPTION, 1), IDOK);
    Main_Shutdown();
    Main_Shutdown();
    EXPECT_EQ(0, NetLib_IsReady());
    EXPECT_EQ(nullptr, RDFLib_GetDB());
    const std::vector<std::string> texts = boxes.GetTexts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("server says goodbye", texts[0]);
}

// A value enciphered under the built-in key, and under the key that a base
// text and pass phrase build.
std::string Enciphered(const char* base, const char* phrase)
{
    char key[kBlowfishMaxKeyLength + 1] = "";
    if (base && !Crypt_BuildKeyText(base, phrase, key, sizeof(key)))
        return "(no key)";
    std::vector<char> out(Crypt_EncryptedSize(strlen("probe")));
    Crypt_EncryptValue(out.data(), "probe", base ? key : nullptr);
    return out.data();
}

TEST(StartupModules, CryptSettingsOfResourceInfMakeTheBuiltInKey)
{
    const std::string defaults = Enciphered(nullptr, nullptr);
    {
        CTempProgramFolder folder("[Crypt]\r\nKeyBase=ZyxwvutsrqponmlkjihgfeD\r\nKeyPhrase=bQ4aZ\r\n");
        Main_InitModules();
        EXPECT_EQ(Enciphered("ZyxwvutsrqponmlkjihgfeD", "bQ4aZ"), Enciphered(nullptr, nullptr))
            << "the start-up did not take the key of resource.inf";
        // Main_Shutdown runs once a process; the other test owns it.
        NetLib_Shutdown();
        RDFLib_Shutdown();
        WSACleanup();
    }
    Crypt_SetKeySettings(nullptr, nullptr);
    EXPECT_EQ(defaults, Enciphered(nullptr, nullptr));
}

} // namespace
