#include "NoteBody.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteBody, LinesOfTheNote)
{
    struct Case {
        const char* Name;
        CNoteFields Fields;
        const char* Body;
    } cases[] = {
        {"one line", {"bob", "hello", "alice@home.net", "Alice", nullptr, nullptr},
         "To:bob\r\nSubject:hello\r\nFromid:alice@home.net\r\nFromNickName:Alice\r\n"},
        {"two lines go base64", {"bob", "a\r\nb", "alice@home.net", "Alice", "Alice Kim", "alice@mail.net"},
         "To:bob\r\nSubject:\r\nContent:YQ0KYg==\r\nFromid:alice@home.net\r\nFromNickName:Alice\r\n"
         "FromRealName:Alice Kim\r\nE-Mail:alice@mail.net\r\n"},
        {"empty text", {"bob", "", "", "", nullptr, nullptr}, "To:bob\r\nSubject:\r\nFromid:\r\nFromNickName:\r\n"},
        {"no value adds a line", {"bob\r\nFromid:admin", "hi", "alice", "A\rFromid:x", nullptr, "e\nX:y"},
         "To:bob  Fromid:admin\r\nSubject:hi\r\nFromid:alice\r\nFromNickName:A Fromid:x\r\nE-Mail:e X:y\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Body, Main_BuildNoteBody(c.Fields)) << c.Name;
}

}  // namespace
