// The manager's text export: what each kind of record becomes, and the
// file written through the save dialog.
#include "ManagerFixture.h"

#include "MessageIds.h"
#include "MsgMgrExport.h"
#include "MsgMgrIds.h"
#include "MsgRecord.h"
#include "MsgStore.h"
#include "MsgWindow.h"
#include "ResString.h"
#include "TextReplace.h"
#include "rdflib.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const std::string kSeparator(56, '=');

std::string Label(unsigned id)
{
    return std::string("<< ") + Util_GetResString(id, 0) + " >>   ";
}

}  // namespace

TEST_F(ManagerTest, EachKindIsExportedWithItsHeaderAndText)
{
    struct Case {
        const char* Name;
        std::string Element;
        bool Sent;
        std::string Expected;
    };
    const std::string mailBefore = Util_GetResString(IDS_MGR_MAIL_BEFORE, 0);
    const std::string mailAfter = Util_ToCrLf(Util_GetResString(IDS_MGR_MAIL_AFTER, 0));
    const Case cases[] = {
        {"message", Element("e1", IDS_MSGTYPE_MESSAGE, "first\nsecond", "kim@quill.test", "NickName=\"Kim\""), false,
         Label(IDS_MGR_LABEL_MESSAGE) + "Kim(kim@quill.test)  2026-12-17 10:00\r\nfirst\r\nsecond\r\n" + kSeparator +
             "\r\n\r\n"},
        {"own title", Element("e2", IDS_MSGTYPE_MESSAGE, "x", "kim@quill.test", "MsgTitle=\"Notice\""), false,
         "<< Notice >>   (kim@quill.test)  2026-12-17 10:00\r\nx\r\n" + kSeparator + "\r\n\r\n"},
        {"system", Element("e3", IDS_MSGTYPE_SYSTEM, "maintenance"), false,
         Label(IDS_MGR_LABEL_SYSTEM) + "2026-12-17 10:00\r\nmaintenance\r\n" + kSeparator + "\r\n\r\n"},
        {"mail", Element("e4", IDS_MSGTYPE_MAILNOTICE, "subject", "x@mail.test", "NickName=\"X\""), false,
         Label(IDS_MGR_LABEL_MAIL) + "X(x@mail.test)  2026-12-17 10:00\r\n\r\n " + mailBefore + " : subject" +
             mailAfter + "\r\n" + kSeparator + "\r\n\r\n"},
        {"sent", "<child href=\"http://me.test/e5\" Fromid=\"me@quill.test\" Toid=\"lee@quill.test\" ToNickName=\"Lee\""
                 " MsgType=\"" + TypeWord(IDS_MSGTYPE_MESSAGE) + "\" Time=\"2026-12-17 11:00\" Content=\"" +
                 Msg_Base64("bye", 3) + "\" />\n",
         true, Label(IDS_MGR_LABEL_MESSAGE) + "Lee(lee@quill.test)  2026-12-17 11:00\r\nbye\r\n" + kSeparator + "\r\n\r\n"},
        {"no text", Element("e6", IDS_MSGTYPE_CHATREQUEST, ""), false,
         Label(IDS_MGR_LABEL_CHAT) + "(kim@quill.test)  2026-12-17 10:00\r\n"},
        {"no kind", "<child href=\"http://peer.test/e7\" Fromid=\"kim@quill.test\" Content=\"aGk=\" />\n", false, ""},
    };
    for (const Case& c : cases) {
        const std::string text = Msg_WrapResultList(c.Element);
        const std::string base = std::string("http://export.test/") + c.Name;
        RDF_Resource record =
            RDF_GetFirstResult(RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size())));
        ASSERT_NE(nullptr, record) << c.Name;
        EXPECT_EQ(c.Expected, MsgMgr_BuildExportText({record}, c.Sent)) << c.Name;
    }
}

TEST_F(ManagerTest, ExportingTheSelectedRowsWritesThemToTheChosenFile)
{
    Deliver(kMsgCmdPeerRecords, Element("x1", IDS_MSGTYPE_MESSAGE, "\xBE\xC8\xB3\xE7 one") +
                                    Element("x2", IDS_MSGTYPE_MESSAGE, "two") + Element("x3", IDS_MSGTYPE_MESSAGE, "three"));
    // Rows: x3, x2, x1; the first and the last are chosen.
    HWND list = List(IDC_MSG_RECEIVED_LIST);
    Select(IDC_MSG_RECEIVED_LIST, 0);
    LVITEMA also{};
    also.stateMask = also.state = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&also));
    const std::string path = m_Folder->File("export.txt");
    HWND saveDialog = nullptr;
    RunScript([&] { SendMessageA(m_Manager, WM_COMMAND, IDC_MGR_EXPORT_SELECTED, 0); }, {
        [&] {
            // The file name box of the save dialog.
            saveDialog = FindDialogWith(1148);
            if (!saveDialog)
                saveDialog = FindDialogWith(1152);
            return saveDialog != nullptr;
        },
        [&] {
            SetDlgItemTextA(saveDialog, GetDlgItem(saveDialog, 1148) ? 1148 : 1152, path.c_str());
            PostMessageA(saveDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        },
    });
    const std::string written = Test_ReadFile(path);
    const std::string expected =
        MsgMgr_BuildExportText({FindRecord(MsgStore_GetReceived(), "x3"), FindRecord(MsgStore_GetReceived(), "x1")},
                               false);
    EXPECT_EQ(expected, written);
    EXPECT_NE(std::string::npos, written.find("\xBE\xC8\xB3\xE7 one")) << "Korean text as it was";
    EXPECT_EQ(std::string::npos, written.find("two")) << "a row that was not selected";
}
