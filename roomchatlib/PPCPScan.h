// Scanning of PPCP text: the head up to "?", and the items read by their
// value lengths. Shared by the parser and by the stream framing so that both
// agree on where a message ends.
#pragma once

#include <cstddef>
#include <vector>

enum PPCP_ScanResult {
    PPCP_SCAN_OK,     // complete
    PPCP_SCAN_SHORT,  // the bytes so far are a valid beginning; more are needed
    PPCP_SCAN_BAD     // not a well-formed message
};

// Keys and length fields of the vocabulary are short; longer ones are refused.
const size_t PPCP_MAX_KEY = 31;

extern const char PPCP_SCHEME[];  // "ppcp://"
const size_t PPCP_SCHEME_LENGTH = 7;

// Offsets into the scanned text.
struct PPCP_Head {
    size_t Slash;   // the "/" after the host; 0 when there is none
    size_t Query;   // the "?" after the command; 0 when there is none
};

struct PPCP_Item {
    size_t Key;
    size_t KeyLength;
    size_t Value;
    size_t ValueLength;
};

// Finds "/" and "?" of the message whose scheme starts at start. Neither is
// looked for past the end of the line (CR or LF): a head never spans lines.
// SHORT when the text ends before the line does and "?" has not been seen.
PPCP_ScanResult PPCP_ScanHead(const char* text, size_t size, size_t start, PPCP_Head* head);

// Reads the one item that starts at pos. On SHORT, needed is the least
// total size that could complete it.
PPCP_ScanResult PPCP_ScanItem(const char* text, size_t size, size_t pos, PPCP_Item* item, size_t* needed);

// Walks the items that start at pos. On OK, end is the offset just after the
// last value and count, when not null, the number of items. On SHORT, needed
// is the least total size that could complete them. Items are appended to
// items when it is not null.
PPCP_ScanResult PPCP_ScanItems(const char* text, size_t size, size_t pos, size_t* end,
                               size_t* needed, std::vector<PPCP_Item>* items, size_t* count = nullptr);

// Where the first message or line of a received byte stream ends. A message
// that starts with the scheme is taken by its value lengths, so values may
// hold CR LF; anything else is a line ended by CR LF.
struct PPCP_Frame {
    size_t LineLength;  // bytes of the message without its CR LF
    size_t Used;        // bytes to drop from the stream, CR LF included
    size_t Needed;      // when incomplete: the least total size that could do
};

// 1 when data starts with a whole message or line, 0 when more bytes are needed.
int PPCP_FindMessage(const char* data, size_t size, PPCP_Frame* frame);
