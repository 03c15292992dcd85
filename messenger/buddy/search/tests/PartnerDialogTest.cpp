// The InstantBuddy and PartnerBuddy dialogs worked as a user does: the
// wish is stored and asked for, shown again when the dialog reopens, and
// withdrawn; a PartnerBuddy wish of fewer than three values is refused.
#include "DialogScript.h"
#include "MessageBoxAnswer.h"
#include "SearchFixture.h"

#include "LangResIds.h"
#include "PartnerOptions.h"
#include "ResString.h"
#include "RdfRequest.h"
#include "SearchIds.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <memory>
#include <string>

namespace {

// A control that only the one dialog has.
const int kInstantRadio = 6037;
const int kPartnerRadio = 6035;

class PartnerDialogTest : public CSearchTest {
protected:
    static RDF_Resource Options(UINT textId)
    {
        return RDF_GetResource(RDFLib_GetDB(), Util_GetResString(textId, 0), 1);
    }
    static std::string Stored(RDF_Resource options, const char* name)
    {
        const char* value = RDF_GetProperty(options, name);
        return value ? value : "(none)";
    }
};

void SelectRow(HWND dialog, int control, int row)
{
    SendDlgItemMessageA(dialog, control, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

std::string SelectedCode(HWND dialog, int control)
{
    const LRESULT row = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
    return row < 0 ? "0"
                   : std::to_string(SendDlgItemMessageA(dialog, control, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

std::string Text(HWND dialog, int control)
{
    char text[100] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

TEST_F(PartnerDialogTest, InstantWishIsStoredShownAgainAndWithdrawn)
{
    RDF_Resource options = Options(IDS_SEARCH_INSTANT_OPTION);
    std::string region, gender;
    {
        CDialogScript script(kInstantRadio, [&](HWND dialog) {
            SetDlgItemTextA(dialog, 6004, "20");
            SetDlgItemTextA(dialog, 6005, "30");
            SelectRow(dialog, 1057, 2);
            SelectRow(dialog, 1025, 2);
            region = SelectedCode(dialog, 1057);
            gender = SelectedCode(dialog, 1025);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        std::unique_ptr<CRdfRequest> request(Search_ShowInstantBuddyOptions(GetResourceHandle(), m_Dialog));
        ASSERT_NE(nullptr, request) << "Set returns the request to send";
        EXPECT_NE(std::string::npos, std::string(request->GetHeaders()).find("Option: Set")) << request->GetHeaders();
        EXPECT_EQ(1u, script.GetRuns());
    }
    ASSERT_NE("0", region) << "a region row has a code";
    const struct {
        const char* Name;
        std::string Value;
    } stored[] = {{"Option", "1"}, {"OpFromAge", "20"}, {"OpToAge", "30"}, {"OpRegion", region},
                  {"OpGender", gender}, {"OpStyle", "0"}, {"When", "0"}};
    for (const auto& s : stored)
        EXPECT_EQ(s.Value, Stored(options, s.Name)) << s.Name;

    std::string shownFrom, shownRegion, shownGender;
    bool firstRadio = false;
    {
        CDialogScript script(kInstantRadio, [&](HWND dialog) {
            shownFrom = Text(dialog, 6004);
            shownRegion = SelectedCode(dialog, 1057);
            shownGender = SelectedCode(dialog, 1025);
            firstRadio = IsDlgButtonChecked(dialog, 6037) == BST_CHECKED;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(nullptr, Search_ShowInstantBuddyOptions(GetResourceHandle(), m_Dialog)) << "cancel sends nothing";
    }
    EXPECT_EQ("20", shownFrom);
    EXPECT_EQ(region, shownRegion);
    EXPECT_EQ(gender, shownGender);
    EXPECT_TRUE(firstRadio);

    {
        CDialogScript script(kInstantRadio, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, 3, 0); });
        std::unique_ptr<CRdfRequest> request(Search_ShowInstantBuddyOptions(GetResourceHandle(), m_Dialog));
        ASSERT_NE(nullptr, request) << "Unset returns the request to send";
        EXPECT_NE(std::string::npos, std::string(request->GetHeaders()).find("Option: Unset")) << request->GetHeaders();
    }
    EXPECT_EQ("20", Stored(options, "OpFromAge")) << "the wish stays stored after Unset";
}

TEST_F(PartnerDialogTest, PartnerWishNeedsThreeValues)
{
    RDF_Resource options = Options(IDS_SEARCH_PARTNER_OPTION);
    CMessageBoxAnswer box(Util_GetResString(IDS_SEARCH_CAPTION, 1), IDOK);
    {
        // A user who withdrew a wish before: the dialog shows what is stored.
        CDialogScript script(kPartnerRadio, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, 3, 0); });
        std::unique_ptr<CRdfRequest> request(Search_ShowPartnerBuddyOptions(GetResourceHandle(), m_Dialog));
        ASSERT_NE(nullptr, request);
        EXPECT_EQ("Option: Unset", std::string(request->GetHeaders()));
    }
    {
        CDialogScript script(kPartnerRadio, [](HWND dialog) {
            SetDlgItemTextA(dialog, 6004, "25");
            SelectRow(dialog, 1057, 3);
            CheckRadioButton(dialog, 6035, 6036, 6036);
            // Returns once the refusal's box was answered; the dialog stays.
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(nullptr, Search_ShowPartnerBuddyOptions(GetResourceHandle(), m_Dialog));
    }
    ASSERT_EQ(1u, box.GetTexts().size()) << "two values are refused with a box";
    EXPECT_EQ(Util_GetResString(IDS_SEARCH_FEW_CRITERIA, 1), box.GetTexts()[0]);
    EXPECT_EQ("25", Stored(options, "OpFromAge")) << "refused values stay stored";
    EXPECT_EQ("1", Stored(options, "MatchType"));

    std::string shownFrom;
    bool matchOne = false;
    {
        CDialogScript script(kPartnerRadio, [&](HWND dialog) {
            shownFrom = Text(dialog, 6004);
            matchOne = IsDlgButtonChecked(dialog, 6036) == BST_CHECKED;
            SetDlgItemTextA(dialog, 6007, "185");
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            // Closes the dialog should the wish be refused again.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        std::unique_ptr<CRdfRequest> request(Search_ShowPartnerBuddyOptions(GetResourceHandle(), m_Dialog));
        ASSERT_NE(nullptr, request) << "three values: age, region and height";
        EXPECT_NE(std::string::npos, std::string(request->GetHeaders()).find("Option: Set")) << request->GetHeaders();
    }
    EXPECT_EQ("25", shownFrom) << "the refused values are shown again";
    EXPECT_TRUE(matchOne) << "and the stored match type";
    EXPECT_EQ(1u, box.GetTexts().size());
    EXPECT_EQ("185", Stored(options, "OpToHeight"));
    EXPECT_EQ("1", Stored(options, "Option"));
}

}  // namespace
