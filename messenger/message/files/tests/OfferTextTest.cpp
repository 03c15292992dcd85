// The texts of an offer: size words at their boundaries and the attributes
// a buddy's client reads the files from.
#include "OfferText.h"

#include "Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(OfferText, SizeWordsAtTheirBoundaries)
{
    struct Case {
        uint64_t Size;
        const char* Text;
    } cases[] = {
        {1, "1B"},
        {1023, "1023B"},
        {1024, "1.0KB"},
        {1536, "1.5KB"},
        {1048575, "1024.0KB"},
        {1048576, "1.0MB"},
        {5368709120ULL, "5120.0MB"},  // past 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Text, FileXfer_SizeText(c.Size)) << c.Size;
}

TEST(OfferText, ListedFilesNameTheirUrlsOnTheOwnServer)
{
    // A Korean name whose base64 holds '+', '/' and '='.
    const std::string korean = "C:\\\xB9\xDE\xC0\xBA \xC6\xC4\xC0\xCF\\\xC6\xC4\xC0\xCF\xBF\xA9\xB8\xA7.txt";
    const std::string code = Base64_ToString(korean);
    ASSERT_EQ("Qzpcud7AuiDGxMDPXMbEwM+/qbinLnR4dA==", code);
    const std::vector<COfferedFile> files = {{korean, 1023}, {"C:\\b.zip", 3ULL << 32}};
    const std::string attrs = FileXfer_OfferAttrs(1023, files, "http://10.0.0.5:7979", "Font=\"x\" ");
    EXPECT_EQ("FileSize=\"1023B\" MFCnt=\"2\" MFName0=\"http://10.0.0.5:7979/File/" + code +
                  "\" MFSize0=\"1023B\" MFName1=\"http://10.0.0.5:7979/File/" + Base64_ToString(std::string("C:\\b.zip")) +
                  "\" MFSize1=\"12288.0MB\" Font=\"x\" ",
              attrs);
}

TEST(OfferText, WithoutListedFilesOnlyTheSizeAndFont)
{
    EXPECT_EQ("FileSize=\"2.0KB\" F=\"1\" ", FileXfer_OfferAttrs(2048, {}, "http://h:1", "F=\"1\" "));
}

}  // namespace
