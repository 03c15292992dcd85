// What a download makes of a reply head it read itself: the numbers in it,
// and whether its body continues, replaces or cannot serve the part file.
#include "ReplyHead.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplyHead, ReadsStatusLengthAndRange)
{
    struct Case {
        const char* Name;
        const char* Head;
        int Status;
        int64_t Length, First, Last, Total;
        bool Chunked;
    } cases[] = {
        {"a whole file", "HTTP/1.1 200 OK\r\nContent-Length: 1234\r\nContent-MD5: x==\r\n\r\n", 200, 1234, -1, -1,
         -1, false},
        {"the peers' own code without a reason", "HTTP/1.1 675\r\nContent-Length: 0\r\n", 675, 0, -1, -1, -1,
         false},
        {"a range, names in other case", "HTTP/1.0 206 Partial\r\ncontent-range: bytes 100-199/200\r\nCONTENT-LENGTH:100\r\n",
         206, 100, 100, 199, 200, false},
        {"a range of unknown total", "HTTP/1.1 206 P\r\nContent-Range: bytes 5-9/*\r\n", 206, -1, 5, 9, -1, false},
        {"a length past 4 GB", "HTTP/1.1 200 OK\r\nContent-Length: 6000000000\r\n", 200, 6000000000LL, -1, -1, -1,
         false},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n", 200, -1, -1, -1, -1, true},
        {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n", 200, 5, -1, -1,
         -1, false},
    };
    for (const Case& c : cases) {
        CReplyHead reply;
        ASSERT_TRUE(FileXfer_ParseReplyHead(c.Head, &reply)) << c.Name;
        EXPECT_EQ(c.Status, reply.Status) << c.Name;
        EXPECT_EQ(c.Length, reply.Length) << c.Name;
        EXPECT_EQ(c.First, reply.RangeFirst) << c.Name;
        EXPECT_EQ(c.Last, reply.RangeLast) << c.Name;
        EXPECT_EQ(c.Total, reply.RangeTotal) << c.Name;
        EXPECT_EQ(c.Chunked, reply.Chunked) << c.Name;
    }
    struct Malformed {
        const char* Name;
        const char* Head;
    } malformed[] = {
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n"},
        {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n"},
        {"a length with letters", "HTTP/1.1 200 OK\r\nContent-Length: 12ab\r\n"},
        {"a length that overflows", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n"},
        {"a range backwards", "HTTP/1.1 206 P\r\nContent-Range: bytes 9-5/10\r\n"},
        {"a range past its total", "HTTP/1.1 206 P\r\nContent-Range: bytes 5-10/10\r\n"},
        {"a range of another unit", "HTTP/1.1 206 P\r\nContent-Range: items 5-9/10\r\n"},
        {"no status line", "Content-Length: 5\r\n\r\n"},
        {"a status of letters", "HTTP/1.1 2x0 OK\r\n"},
        {"a header without a colon", "HTTP/1.1 200 OK\r\nbroken\r\n"},
    };
    for (const Malformed& m : malformed) {
        CReplyHead reply;
        EXPECT_FALSE(FileXfer_ParseReplyHead(m.Head, &reply)) << m.Name;
    }
}

TEST(ReplyHead, ABodyFitsThePartFileOnlyWhereItBegins)
{
    struct Case {
        const char* Name;
        const char* Head;
        uint64_t Have;
        EReplyUse Use;
        uint64_t Body, Total;
    } cases[] = {
        {"a whole file, nothing kept", "HTTP/1.1 200 OK\r\nContent-Length: 300\r\n", 0, REPLY_RESTART, 300, 300},
        {"a server that ignores the range sends it all again", "HTTP/1.1 200 OK\r\nContent-Length: 300\r\n", 120,
         REPLY_RESTART, 300, 300},
        {"the rest", "HTTP/1.1 206 P\r\nContent-Range: bytes 120-299/300\r\nContent-Length: 180\r\n", 120, REPLY_APPEND,
         180, 300},
        {"the rest of a file of unknown size", "HTTP/1.1 206 P\r\nContent-Range: bytes 120-299/*\r\n", 120,
         REPLY_APPEND, 180, 300},
        {"a range from elsewhere", "HTTP/1.1 206 P\r\nContent-Range: bytes 100-299/300\r\n", 120, REPLY_REFUSED, 0, 0},
        {"a range short of the end", "HTTP/1.1 206 P\r\nContent-Range: bytes 120-199/300\r\n", 120, REPLY_REFUSED, 0, 0},
        {"a range whose length disagrees", "HTTP/1.1 206 P\r\nContent-Range: bytes 120-299/300\r\nContent-Length: 10\r\n",
         120, REPLY_REFUSED, 0, 0},
        {"a range not asked for", "HTTP/1.1 206 P\r\nContent-Range: bytes 0-299/300\r\n", 0, REPLY_REFUSED, 0, 0},
        {"a range without its place", "HTTP/1.1 206 P\r\nContent-Length: 180\r\n", 120, REPLY_REFUSED, 0, 0},
        {"a whole file of no stated length", "HTTP/1.1 200 OK\r\n", 0, REPLY_REFUSED, 0, 0},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 300\r\n", 0, REPLY_REFUSED, 0, 0},
        {"not offered", "HTTP/1.1 675 Status\r\nContent-Length: 0\r\n", 0, REPLY_REFUSED, 0, 0},
        {"a bad token", "HTTP/1.1 674 Status\r\nContent-Length: 0\r\n", 120, REPLY_REFUSED, 0, 0},
        {"the range is past the end", "HTTP/1.1 416 Range\r\nContent-Length: 0\r\n", 120, REPLY_REFUSED, 0, 0},
    };
    for (const Case& c : cases) {
        CReplyHead reply;
        ASSERT_TRUE(FileXfer_ParseReplyHead(c.Head, &reply)) << c.Name;
        uint64_t body = 99, total = 99;
        EXPECT_EQ(c.Use, FileXfer_UseReply(reply, c.Have, BODY_RAW, &body, &total)) << c.Name;
        if (c.Use == REPLY_REFUSED)
            continue;
        EXPECT_EQ(c.Body, body) << c.Name;
        EXPECT_EQ(c.Total, total) << c.Name;
    }
}

// Through the request layer, which decodes chunks and fails a body cut
// short of its length, a whole file needs no stated length; where a range
// may go is the same.
TEST(ReplyHead, ALayerThatFramesTheBodyTakesAWholeFileOfAnyLength)
{
    struct Case {
        const char* Name;
        const char* Head;
        uint64_t Have;
        EReplyUse Use;
        uint64_t Total;
    } cases[] = {
        {"chunks over a part file", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n", 120, REPLY_RESTART, 0},
        {"no stated length", "HTTP/1.1 200 OK\r\n", 0, REPLY_RESTART, 0},
        {"a stated length", "HTTP/1.1 200 OK\r\nContent-Length: 300\r\n", 120, REPLY_RESTART, 300},
        {"the rest in chunks", "HTTP/1.1 206 P\r\nContent-Range: bytes 120-299/300\r\nTransfer-Encoding: chunked\r\n",
         120, REPLY_APPEND, 300},
        {"a range from elsewhere", "HTTP/1.1 206 P\r\nContent-Range: bytes 100-299/300\r\n", 120, REPLY_REFUSED, 0},
        {"a range without its place", "HTTP/1.1 206 P\r\n", 120, REPLY_REFUSED, 0},
        {"an error page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n", 120, REPLY_REFUSED, 0},
    };
    for (const Case& c : cases) {
        CReplyHead reply;
        ASSERT_TRUE(FileXfer_ParseReplyHead(c.Head, &reply)) << c.Name;
        uint64_t body = 99, total = 99;
        EXPECT_EQ(c.Use, FileXfer_UseReply(reply, c.Have, BODY_FRAMED, &body, &total)) << c.Name;
        if (c.Use != REPLY_REFUSED) {
            EXPECT_EQ(c.Total, total) << c.Name;
        }
    }
}

}  // namespace
