#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogSink, FormatsAndDelivers)
{
    CLogCapture log;
    LogSink_Printf("%s=%d;", "count", 42);
    LogSink_Printf("%c", 'x');
    EXPECT_EQ("count=42;x", log.GetText());
}

TEST(LogSink, LongLineIsCutNotOverrun)
{
    CLogCapture log;
    const std::string longText(5000, 'L');
    LogSink_Printf("%s|%s", longText.c_str(), "tail");
    EXPECT_EQ(1023u, log.GetText().size());
    EXPECT_EQ(std::string(1023, 'L'), log.GetText());
}

TEST(LogSink, NothingWithoutSink)
{
    CLogCapture log;
    LogSink_Set(nullptr);
    LogSink_Printf("dropped %d", 1);
    EXPECT_EQ("", log.GetText());
}

}  // namespace
