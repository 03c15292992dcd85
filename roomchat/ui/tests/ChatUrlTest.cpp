// Which addresses the rooms hand to the shell.
#include <gtest/gtest.h>

#include "ChatUrl.h"

namespace {

struct UrlCase {
    const char* Url;
    bool SharedPage;   // a page another member shares
    bool Link;         // a link clicked in the display
};

TEST(ChatUrl, AllowListsBySource)
{
    const UrlCase cases[] = {
        {"http://example.com/", true, true},
        {"HTTPS://example.com/a?b=c", true, true},
        {"ftp://files.example.com/x", false, true},
        {"mailto:someone@example.com", false, true},
        {"file:///C:/Windows/system32/calc.exe", false, false},
        {"C:\\Windows\\system32\\calc.exe", false, false},
        {"javascript:alert(1)", false, false},
        {"\\\\server\\share\\run.exe", false, false},
        {"ms-settings:", false, false},
        {"http:", false, false},
        {"httpx://example.com", false, false},
        {"http://exa\"mple.com\" -argument", false, false},
        {"http://example.com/\r\nmore", false, false},
        {"", false, false},
        {nullptr, false, false},
    };
    for (const UrlCase& c : cases) {
        const char* shown = c.Url ? c.Url : "(null)";
        EXPECT_EQ(c.SharedPage, ChatUrl_IsSharedPageAllowed(c.Url)) << "shared page " << shown;
        EXPECT_EQ(c.Link, ChatUrl_IsLinkAllowed(c.Url)) << "clicked link " << shown;
    }
}

}  // namespace
