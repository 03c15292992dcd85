// Addresses that reach web-mail and mailto: links, and the query fields the
// web-mail form posts.
#include "BindUrlQuery.h"
#include "WebMailAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(WebMailAddress, PlainAddressesOnlyEscaped)
{
    struct Case {
        const char* Address;
        int Valid;
        const char* Encoded;
    };
    const Case cases[] = {
        {"kim@home.net", 1, "kim@home.net"},
        {"kim.lee-2_x@mail.home.co.kr", 1, "kim.lee-2_x@mail.home.co.kr"},
        {"a+tag@home.net", 1, "a%2Btag@home.net"},
        {"o'neil@home.net", 1, "o%27neil@home.net"},
        {"50%off@home.net", 1, "50%25off@home.net"},
        {"kim@home.net?subject=hi", 0, ""},
        {"kim@home.net&body=x", 0, ""},
        {"kim@home.net\r\nBcc: all@home.net", 0, ""},
        {"\"kim\"@home.net", 0, ""},
        {"kim lee@home.net", 0, ""},
        {"kim@home.net@evil.net", 0, ""},
        {"kim@localhost", 0, ""},
        {"kim@-home.net", 0, ""},
        {"kim@home..net", 0, ""},
        {".kim@home.net", 0, ""},
        {"@home.net", 0, ""},
        {"kim@", 0, ""},
        {"", 0, ""},
        {"javascript:alert(1)//@home.net", 0, ""},
        {"file:///C:/x.exe", 0, ""},
        {"\xB1\xE8@home.net", 0, ""},
    };
    for (const Case& c : cases) {
        char encoded[64] = "junk";
        EXPECT_EQ(c.Valid, WebMail_EncodeAddress(c.Address, encoded, sizeof(encoded))) << "[" << c.Address << "]";
        EXPECT_STREQ(c.Encoded, encoded) << "[" << c.Address << "]";
        char link[80] = "junk";
        EXPECT_EQ(c.Valid, WebMail_MailtoLink(c.Address, link, sizeof(link))) << "[" << c.Address << "]";
        EXPECT_EQ(c.Valid ? std::string("mailto:") + c.Encoded : "", link) << "[" << c.Address << "]";
    }
    EXPECT_EQ(0, WebMail_EncodeAddress(nullptr, nullptr, 0));
    const std::string longLocal = std::string(65, 'a') + "@home.net";
    char out[512];
    EXPECT_EQ(0, WebMail_EncodeAddress(longLocal.c_str(), out, sizeof(out))) << "local part over 64";
    const std::string longest = std::string(60, 'a') + "@" + std::string(60, 'b') + "." + std::string(60, 'c') + "."
        + std::string(60, 'd') + ".kr";
    EXPECT_EQ(1, WebMail_EncodeAddress(longest.c_str(), out, sizeof(out))) << longest.size();
    EXPECT_EQ(0, WebMail_EncodeAddress(longest.c_str(), out, longest.size())) << "no room for the terminator";
    EXPECT_STREQ("", out);
    EXPECT_EQ(0, WebMail_MailtoLink("kim@home.net", out, 7)) << "no room after the scheme";
}

TEST(WebMailForm, QueryFieldsOfTheMailboxUrl)
{
    struct Case {
        const char* Url;
        int Result;
        const char* Base;
        std::vector<std::pair<std::string, std::string>> Fields;
    };
    const Case cases[] = {
        {"http://mail.home.net/write?x=1&y&z=2", 1, "http://mail.home.net/write", {{"x", "1"}, {"z", "2"}}},
        {"http://mail.home.net/write", 1, "http://mail.home.net/write", {}},
        {"http://m/w?to=a=b&&=v", 1, "http://m/w", {{"to", "a=b"}, {"", "v"}}},
        {"", 0, "", {}},
    };
    for (const Case& c : cases) {
        char work[256];
        const char* base = "";
        FormField fields[8];
        ASSERT_EQ(c.Result, Bind_SplitUrlQuery(c.Url, work, sizeof(work), &base, fields, 8)) << c.Url;
        if (!c.Result)
            continue;
        EXPECT_STREQ(c.Base, base) << c.Url;
        size_t count = 0;
        while (fields[count].Name) {
            ASSERT_LT(count, c.Fields.size()) << c.Url;
            EXPECT_EQ(c.Fields[count].first, fields[count].Name) << c.Url << " field " << count;
            EXPECT_EQ(c.Fields[count].second, fields[count].Value) << c.Url << " field " << count;
            ++count;
        }
        EXPECT_EQ(c.Fields.size(), count) << c.Url;
        EXPECT_EQ(nullptr, fields[count].Value) << c.Url;
    }
    char work[22];
    const char* base = nullptr;
    FormField fields[2];
    EXPECT_EQ(0, Bind_SplitUrlQuery("http://m/w?a=1&b=2", work, sizeof(work), &base, fields, 2))
        << "more fields than the array holds";
    EXPECT_EQ(0, Bind_SplitUrlQuery("http://mail.home.net/w", work, sizeof(work), &base, fields, 2))
        << "a URL longer than the work buffer";
}

}  // namespace
