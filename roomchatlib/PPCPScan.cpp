#include "PPCPScan.h"

#include <climits>
#include <cstring>

const char PPCP_SCHEME[] = "ppcp://";

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The item length is a 32-bit signed number on both sides of the wire.
const size_t MaxValueLength = INT_MAX;

}  // namespace

PPCP_ScanResult PPCP_ScanItem(const char* text, size_t size, size_t pos, PPCP_Item* item, size_t* needed)
{
    size_t i = pos;
    while (i < size && text[i] != ':') {
        if (IsLineEnd(text[i]) || text[i] == '\0' || i - pos >= PPCP_MAX_KEY)
            return PPCP_SCAN_BAD;
        ++i;
    }
    if (i == size) {
        *needed = size + 1;
        return PPCP_SCAN_SHORT;
    }
    item->Key = pos;
    item->KeyLength = i - pos;

    size_t digits = ++i;
    size_t length = 0;
    while (i < size && text[i] != '=') {
        if (text[i] < '0' || text[i] > '9' || i - digits >= PPCP_MAX_KEY)
            return PPCP_SCAN_BAD;
        length = length * 10 + static_cast<size_t>(text[i] - '0');
        if (length > MaxValueLength)
            return PPCP_SCAN_BAD;
        ++i;
    }
    if (i == size) {
        *needed = size + 1;
        return PPCP_SCAN_SHORT;
    }
    if (i == digits)
        return PPCP_SCAN_BAD;
    item->Value = ++i;
    item->ValueLength = length;
    // Compared against what is left, so a huge length cannot wrap the sum.
    if (length > size - i) {
        *needed = i + length;
        return PPCP_SCAN_SHORT;
    }
    return PPCP_SCAN_OK;
}

namespace {

int LineEnd(const char* data, size_t size, size_t from, PPCP_Frame* frame)
{
    for (size_t i = from; i + 1 < size; ++i) {
        if (data[i] == '\r' && data[i + 1] == '\n') {
            frame->LineLength = i;
            frame->Used = i + 2;
            return 1;
        }
    }
    frame->Needed = size + 1;
    return 0;
}

}  // namespace

PPCP_ScanResult PPCP_ScanHead(const char* text, size_t size, size_t start, PPCP_Head* head)
{
    head->Slash = 0;
    head->Query = 0;
    size_t i = start + PPCP_SCHEME_LENGTH;
    for (; i < size && !IsLineEnd(text[i]) && text[i] != '\0'; ++i) {
        if (text[i] == '/' && head->Slash == 0) {
            head->Slash = i;
        } else if (text[i] == '?' && head->Slash != 0) {
            head->Query = i;
            return PPCP_SCAN_OK;
        }
    }
    return i == size ? PPCP_SCAN_SHORT : PPCP_SCAN_OK;
}

PPCP_ScanResult PPCP_ScanItems(const char* text, size_t size, size_t pos, size_t* end,
                               size_t* needed, std::vector<PPCP_Item>* items, size_t* count)
{
    for (size_t read = 1;; ++read) {
        PPCP_Item item;
        PPCP_ScanResult result = PPCP_ScanItem(text, size, pos, &item, needed);
        if (result != PPCP_SCAN_OK)
            return result;
        if (items)
            items->push_back(item);
        pos = item.Value + item.ValueLength;
        if (pos == size || text[pos] != '&') {
            *end = pos;
            if (count)
                *count = read;
            return PPCP_SCAN_OK;
        }
        ++pos;
    }
}

int PPCP_FindMessage(const char* data, size_t size, PPCP_Frame* frame)
{
    size_t prefix = size < PPCP_SCHEME_LENGTH ? size : PPCP_SCHEME_LENGTH;
    if (memcmp(data, PPCP_SCHEME, prefix) != 0)
        return LineEnd(data, size, 0, frame);
    if (size == prefix) {
        frame->Needed = size + 1;
        return 0;
    }

    PPCP_Head head;
    if (PPCP_ScanHead(data, size, 0, &head) == PPCP_SCAN_SHORT) {
        frame->Needed = size + 1;
        return 0;
    }
    if (head.Query == 0)
        return LineEnd(data, size, 0, frame);

    size_t end = 0;
    switch (PPCP_ScanItems(data, size, head.Query + 1, &end, &frame->Needed, nullptr)) {
    case PPCP_SCAN_SHORT:
        return 0;
    case PPCP_SCAN_BAD:
        return LineEnd(data, size, 0, frame);
    case PPCP_SCAN_OK:
        break;
    }
    // Whether "&" follows the last value is known only from the next byte.
    if (end == size) {
        frame->Needed = size + 1;
        return 0;
    }
    // Anything between the last value and CR LF belongs to this message.
    return LineEnd(data, size, end, frame);
}
