#include "ByteRange.h"
#include "ChunkedBody.h"
#include "HttpDate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpDate, ReadsTheThreeFormsAndWritesTheFirst)
{
    // The example instant of the HTTP/1.1 standard in its three spellings.
    const time_t example = 784111777;
    const char* forms[] = {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                           "Sun Nov  6 08:49:37 1994"};
    for (const char* form : forms) {
        time_t t = 0;
        EXPECT_TRUE(HttpDate_Parse(form, &t)) << form;
        EXPECT_EQ(example, t) << form;
    }
    EXPECT_EQ(std::string(forms[0]), HttpDate_Format(example));

    // Round trips across leap days, century years and the far side of 2038.
    const time_t instants[] = {0, 951782400, 951868799, 4107542400LL, 4107628799LL, 2147483647LL,
                               4102444800LL + 59 * 86400};
    for (time_t t : instants) {
        time_t back = -1;
        std::string text = HttpDate_Format(t);
        EXPECT_TRUE(HttpDate_Parse(text.c_str(), &back)) << text;
        EXPECT_EQ(t, back) << text;
    }
    const char* bad[] = {"", "yesterday", "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:00:00 GMT"};
    for (const char* text : bad) {
        time_t t;
        EXPECT_FALSE(HttpDate_Parse(text, &t)) << text;
    }
}

TEST(ByteRange, ParsesRangeSets)
{
    struct Case {
        const char* Header;
        std::vector<CByteRange> Want; // empty: the whole body
    };
    const long long total = 10000;
    const Case cases[] = {
        {"bytes=0-499", {{0, 500}}},
        {"bytes=-500", {{9500, 500}}},
        {"bytes=9500-", {{9500, 500}}},
        {"bytes=0-99999", {{0, 10000}}},
        {"bytes=-20000", {{0, 10000}}},
        {"bytes= 0-0 , -1", {{0, 1}, {9999, 1}}},
        {"bytes=10000-", {}},
        {"bytes=500-400", {}},
        {"bytes=abc", {}},
        {"bytes=1-2-3", {}},
        {"items=0-1", {}},
        {"bytes=-0", {}},
    };
    for (const Case& c : cases) {
        std::vector<CByteRange> got;
        EXPECT_EQ(!c.Want.empty(), Range_Parse(c.Header, total, &got)) << c.Header;
        ASSERT_EQ(c.Want.size(), got.size()) << c.Header;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.Want[i].Offset, got[i].Offset) << c.Header << " #" << i;
            EXPECT_EQ(c.Want[i].Length, got[i].Length) << c.Header << " #" << i;
        }
    }
}

TEST(ChunkedBody, DecodesByteByByteAndRefusesBadFraming)
{
    const std::string wire = "4;name=v\r\nWiki\r\n5\r\npedia\r\nE\r\n in\r\n\r\nchunks.\r\n0\r\nX-T: 1\r\n\r\nNEXT";
    CChunkedDecoder decoder(1000);
    std::string in, body;
    CChunkedDecoder::EResult result = CChunkedDecoder::NeedMore;
    size_t fed = 0;
    while (result == CChunkedDecoder::NeedMore && fed < wire.size()) {
        in += wire[fed++];
        result = decoder.Feed(&in, &body);
    }
    EXPECT_EQ(CChunkedDecoder::Done, result);
    EXPECT_EQ("Wikipedia in\r\n\r\nchunks.", body);
    EXPECT_EQ(wire.size() - 4, fed) << "stops at the end of the body";

    struct Case {
        const char* Wire;
        CChunkedDecoder::EResult Want;
    };
    const Case cases[] = {
        {"x\r\n", CChunkedDecoder::Malformed},
        {"3\r\nabcX\r\n", CChunkedDecoder::Malformed},
        {"3z\r\n", CChunkedDecoder::Malformed},
        {"3E9\r\n", CChunkedDecoder::TooLarge},
        {"FFFFFFFFFFFFFFFFFFFFFFFF\r\n", CChunkedDecoder::TooLarge},
        {"200\r\n", CChunkedDecoder::NeedMore},
    };
    for (const Case& c : cases) {
        CChunkedDecoder d(1000);
        std::string data = c.Wire, out;
        EXPECT_EQ(c.Want, d.Feed(&data, &out)) << c.Wire;
    }
}

} // namespace
