// What a download reads from the head of a reply it fetched itself, and
// what it then does with the part file it has. Pure computation.
#pragma once

#include <cstdint>
#include <string>

struct CReplyHead {
    int Status = 0;
    int64_t Length = -1;      // Content-Length; -1 when not given
    int64_t RangeFirst = -1;  // Content-Range "bytes first-last/total"
    int64_t RangeLast = -1;
    int64_t RangeTotal = -1;  // -1 for "*" or none
    bool Chunked = false;
};

// The status line and the headers up to the empty line (which may be left
// out); false when the text is no HTTP reply head or a number in it is
// malformed.
bool FileXfer_ParseReplyHead(const std::string& head, CReplyHead* reply);

enum EReplyUse {
    REPLY_REFUSED,  // no part of the file: keep the part file as it is
    REPLY_APPEND,   // the rest after the bytes the part file has
    REPLY_RESTART   // the whole file: the part file starts over
};

// Who finds where a reply's body ends: the download's own reader of the
// raw bytes, or the request layer, which decodes chunks and fails a body
// cut short of its stated length.
enum EBodyFraming { BODY_RAW, BODY_FRAMED };

// How a reply fits a part file holding `have` bytes: *body is the length
// of the reply's body and *total the whole file's size (0 when unknown). A
// range must begin exactly at `have` and run to the file's end, or its
// bytes would land at the wrong place or be taken for the whole; a raw
// body without a length could not be told from one cut short.
EReplyUse FileXfer_UseReply(const CReplyHead& reply, uint64_t have, EBodyFraming framing, uint64_t* body,
                            uint64_t* total);
