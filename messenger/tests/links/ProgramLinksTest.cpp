// The program's own wiring of its modules, as KeloMsgr installs it.
#include "ProgramLinks.h"

#include "HttpSvrLink.h"
#include "StatusWords.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramLinksTest, ThePeerServerAnswersWithTheProtocolWordsOfTheUpload)
{
    ASSERT_TRUE(RDFLib_Initialize());
    Program_InstallLinks();
    const char* const words[] = {"Offline", "Online", "Busy", "Sad", "Absent", "Waiting"};
    for (int index = 0; index < 6; ++index) {
        EXPECT_STREQ(words[index], HttpSvr_GetStatusName(index)) << "own status index " << index;
        EXPECT_STREQ(Presence_StatusName(index), HttpSvr_GetStatusName(index)) << "own status index " << index;
    }
    EXPECT_STREQ("", HttpSvr_GetStatusName(6));
    EXPECT_STREQ("", HttpSvr_GetStatusName(-1));
}

}  // namespace
