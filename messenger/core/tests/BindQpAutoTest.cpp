// The browser library does not exist yet: with no QpAuto.dll, and with a
// module of that name that lacks every export, each binding must do
// nothing and give its failure value.
#include "BindQpAuto.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

void CallEveryBinding(const char* label)
{
    Bind_SetUserId("kim");
    MSG message = {};
    Bind_TranslateBrowserAccelerator(&message);
    EXPECT_EQ(nullptr, Bind_CreateBrowserWindow(nullptr, 100, 0, 0, 10, 10, 0, "SITEPAL")) << label;
    char buffer[64] = "untouched";
    EXPECT_EQ(-1, Bind_RunZDockMigration("kim", buffer, sizeof(buffer))) << label;
    EXPECT_STREQ("untouched", buffer) << label;
    Bind_ShowStreamingBrowser("http://tv.home.net/");
    Bind_ShowBrowserDialog("t", "http://www.home.net/", "?a=1", 0, 0, 0);
    Bind_ShowBrowserDialog("t", "http://www.home.net/", "?a=1", 1, 1, 1);
    Bind_ShowBrowserDialogKind1(nullptr, "http://www.home.net/", nullptr, 0, 1);
    const FormField fields[] = {{"to", "kim@home.net"}, {nullptr, nullptr}};
    Bind_PostBrowserDialog(nullptr, "http://mail.home.net/write", 0, fields);
    Bind_OpenUrlSignedIn("http://www.home.net/", "extra=1");
    Bind_CreateSendToShortcut();
    Bind_ShowNewsBrowser(nullptr, nullptr);
}

TEST(BindQpAuto, MissingLibraryOrExportsDoNothing)
{
    {
        CTempProgramFolder folder;
        EXPECT_EQ(0, Bind_LoadQpAuto()) << "no QpAuto.dll in the program folder";
        EXPECT_EQ(nullptr, Bind_GetQpAuto());
        CallEveryBinding("library missing");
        Bind_FreeQpAuto();
    }
    {
        // A module that loads but exports none of the names.
        CTempProgramFolder folder;
        ASSERT_TRUE(CopyFileA((Test_ExeFolder() + "\\tokenkit.dll").c_str(), folder.File("QpAuto.dll").c_str(),
                              FALSE));
        EXPECT_EQ(1, Bind_LoadQpAuto());
        EXPECT_NE(nullptr, Bind_GetQpAuto());
        CallEveryBinding("exports missing");
        Bind_FreeQpAuto();
        EXPECT_EQ(nullptr, Bind_GetQpAuto());
    }
}

TEST(BindQpAuto, ServerMacroFromTheLogin)
{
    EXPECT_STREQ("http:///mail?a%20b", Bind_ExpandServerMacro("http://$(TM_SERVER)/mail?a%20b"))
        << "no login: the macro gives nothing and the rest stays as it is";
    EXPECT_STREQ("http://x/a b c", Bind_ExpandServerMacro("http://x/a%20b+c")) << "without the macro all is decoded";
}

}  // namespace
