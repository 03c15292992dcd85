// The order of the book's rows.
#include "AddrBookFixture.h"

#include "AddrBookColumns.h"
#include "AddrBookSort.h"
#include "Contact.h"
#include "ResourceAttachment.h"

#include <algorithm>

class AddrBookSortTest : public CAddrBookTest {};

TEST_F(AddrBookSortTest, StatusRanksListOnlineFirstAndUndeterminedLast)
{
    std::vector<int> codes = {CONTACT_UNDETERMINED, CONTACT_OFFLINE, CONTACT_QUESTION, CONTACT_ABSENT, CONTACT_BUSY,
                              CONTACT_SAD, CONTACT_WAITING, CONTACT_ONLINE, CONTACT_REMOVED};
    std::sort(codes.begin(), codes.end(),
              [](int a, int b) { return AddrBook_StatusRank(a) < AddrBook_StatusRank(b); });
    const std::vector<int> expected = {CONTACT_ONLINE, CONTACT_WAITING, CONTACT_SAD, CONTACT_BUSY, CONTACT_ABSENT,
                                       CONTACT_QUESTION, CONTACT_OFFLINE, CONTACT_REMOVED, CONTACT_UNDETERMINED};
    EXPECT_EQ(expected, codes);
    EXPECT_EQ(-1, AddrBook_StatusRank(CONTACT_ON_PHONE)) << "on the phone has no rank";
}

TEST_F(AddrBookSortTest, AddressesCompareByHostThenDomainThenWhole)
{
    struct Case {
        const char* A;
        const char* B;
        int Sign;
    } cases[] = {
        {"zed@mail.alpha.com", "amy@mail.beta.com", -1},   // "alpha.com" < "beta.com" after the first '.'
        {"amy@a.example.com", "bob@a.example.com", -1},     // one mail host: by name
        {"bob@A.EXAMPLE.com", "amy@a.example.com", 1},      // case-blind
        {"x@one", "x@two", -1},                             // no '.': by domain
        {"plain", "Plain", 0},
    };
    for (const Case& c : cases) {
        const int result = AddrBook_CompareAddresses(c.A, c.B);
        const int sign = (result > 0) - (result < 0);
        EXPECT_EQ(c.Sign, sign) << c.A << " vs " << c.B << " gave " << result;
    }
}

TEST_F(AddrBookSortTest, EmptyValuesAndMissingRecordsStayLastInBothDirections)
{
    RDF_Resource a = User("sort-a", {{"ABRealName", "a@x.example"}, {"ABNotes", "beta"}});
    RDF_Resource b = User("sort-b", {{"ABRealName", "b@x.example"}, {"ABNotes", ""}});
    RDF_Resource c = User("sort-c", {{"ABRealName", "c@x.example"}, {"ABNotes", "Alpha"}});
    const int notes = AddrBook_FindColumn("ABNotes");
    for (int ascending : {1, 0}) {
        std::vector<RDF_Resource> rows = {a, b, c};
        std::stable_sort(rows.begin(), rows.end(), [&](RDF_Resource x, RDF_Resource y) {
            return AddrBook_CompareRows(reinterpret_cast<LPARAM>(x), reinterpret_cast<LPARAM>(y),
                                        AddrBook_SortParam(notes, ascending)) < 0;
        });
        const std::vector<RDF_Resource> expected = ascending ? std::vector<RDF_Resource>{c, a, b}
                                                             : std::vector<RDF_Resource>{a, c, b};
        EXPECT_EQ(expected, rows) << "ascending " << ascending;
        EXPECT_EQ(1, AddrBook_CompareRows(0, reinterpret_cast<LPARAM>(a), AddrBook_SortParam(notes, ascending)));
        EXPECT_EQ(-1, AddrBook_CompareRows(reinterpret_cast<LPARAM>(a), 0, AddrBook_SortParam(notes, ascending)));
    }
    // Status: an entry without a contact record sorts after one with.
    RDF_Resource bare = User("sort-bare");
    Contact_GetRecord(a);
    for (int ascending : {1, 0}) {
        EXPECT_EQ(1, AddrBook_CompareRows(reinterpret_cast<LPARAM>(bare), reinterpret_cast<LPARAM>(a),
                                          AddrBook_SortParam(kAddrBookStatusRow, ascending)));
        EXPECT_EQ(-1, AddrBook_CompareRows(reinterpret_cast<LPARAM>(a), reinterpret_cast<LPARAM>(bare),
                                           AddrBook_SortParam(kAddrBookStatusRow, ascending)));
    }
}
