// The local name of a downloaded background image.
#include "BackgroundFile.h"

#include <gtest/gtest.h>

namespace {

TEST(BackgroundFile, NamesAreSafeAndOnlyHttpIsFetched)
{
    struct Case {
        std::string Url;
        bool Good;
        std::string Name;
    };
    const std::string longName = std::string(80, 'a') + ".jpg";
    const Case cases[] = {
        {"http://img.example/bg/Photo.JPG", true, "photo.jpg"},
        {"HTTPS://img.example/a/b/c/pic01.gif", true, "pic01.gif"},
        {"http://img.example/x/..%5c..%5cwin.ini", true, "_._5c.._5cwin.ini"},
        {"http://img.example/x/a b:c*.jpg", true, "a_b_c_.jpg"},
        {"http://img.example/x/\xC7\xD1\xB1\xDB.jpg", true, "____.jpg"},
        {"http://img.example/" + longName, true, longName.substr(longName.size() - 64)},
        {"http://img.example/x/a.jp", false, ""},     // under five characters
        {"http://img.example/x/", false, ""},
        {"http://photo.jpg", false, ""},               // no path at all
        {"file:///c:/photo.jpg", false, ""},
        {"ftp://img.example/photo.jpg", false, ""},
        {"httpx://img.example/photo.jpg", false, ""},
        {"photo.jpg", false, ""},
        {"http://img.example/" + std::string(290, 'p') + ".jpg", false, ""},  // over 300 bytes
    };
    for (const Case& c : cases) {
        std::string name = "unchanged";
        EXPECT_EQ(c.Good, WBB_FileName(c.Url, &name)) << c.Url;
        EXPECT_EQ(c.Good ? c.Name : "unchanged", name) << c.Url;
        for (char ch : name)
            EXPECT_TRUE(isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == '_') << c.Url;
    }
}

TEST(BackgroundFile, LeadingDotIsNotKept)
{
    std::string name;
    ASSERT_TRUE(WBB_FileName("http://img.example/.hidden", &name));
    EXPECT_EQ("_hidden", name);
}

TEST(BackgroundFile, KindFollowsTheName)
{
    EXPECT_EQ(1, WBB_ImageKind("photo.jpg"));
    EXPECT_EQ(2, WBB_ImageKind("anim.gif"));
    EXPECT_EQ(0, WBB_ImageKind("picture.png"));
}

}  // namespace
