#include "SkinGeometry.h"

#include <string.h>

namespace {

const size_t kColorTextMax = 20;
const size_t kRectTextMax = 30;
const size_t kListTextMax = 60;

int32_t Clamp(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits "(a,b,...)" into exactly `count` parts; each part must be
// non-empty. The parts are handed to `read` in order.
template <typename Read>
bool ParseList(const char* text, size_t maxLength, int count, Read read)
{
    if (!text || text[0] != '(' || strlen(text) > maxLength)
        return false;
    const char* part = text + 1;
    for (int i = 0; i < count; ++i) {
        const char stop = i + 1 < count ? ',' : ')';
        const char* end = strchr(part, stop);
        if (!end || end == part)
            return false;
        // A separator of a later part inside this one means a part is missing.
        if (i + 1 < count && memchr(part, ')', static_cast<size_t>(end - part)))
            return false;
        if (!read(i, part, static_cast<size_t>(end - part)))
            return false;
        part = end + 1;
    }
    return true;
}

int32_t DecimalPrefix(const char* text, size_t length)
{
    size_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < length && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    return Clamp(negative ? -value : value);
}

int32_t AnchorPart(const char* text, size_t length)
{
    if (length == 1 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        switch (text[0]) {
        case 'X': case 'x': return -1;
        case 'Y': case 'y': return -2;
        case 'W': case 'w': return -3;
        case 'H': case 'h': return -4;
        default: return 0;
        }
    }
    return DecimalPrefix(text, length);
}

template <typename Part>
int ParseFour(const char* text, Part part, int32_t* l, int32_t* t, int32_t* r, int32_t* b)
{
    int32_t v[4];
    if (!ParseList(text, kRectTextMax, 4, [&](int i, const char* p, size_t n) {
            v[i] = part(p, n);
            return true;
        }))
        return 0;
    *l = v[0];
    *t = v[1];
    *r = v[2];
    *b = v[3];
    return 1;
}

// Anchor value of one edge along an axis of `extent` pixels. `fixed` is the
// letter that counts from the near edge (X or Y), `span` the one that adds
// to the opposite edge already resolved (W or H, right and bottom only).
int32_t Edge(char letter, int32_t v, int32_t extent, char fixed, char span, int32_t start)
{
    const int64_t e = extent;
    if (letter == 'C')
        return Clamp(e / 2 + v);
    if (letter == 'R')
        return Clamp(e * v / 100 + (v < 0 ? e - 1 : 0));
    if (letter == fixed)
        return Clamp(v < 0 ? static_cast<int64_t>(v) + e - 1 : v);
    if (span && letter == span)
        return Clamp(static_cast<int64_t>(start) + v);
    return 0;
}

} // namespace

int32_t Skin_ParseDecimal(const char* text)
{
    return text ? DecimalPrefix(text, strlen(text)) : 0;
}

uint32_t Banner_ParseColorText(const char* text, uint32_t defaultColor)
{
    int32_t rgb[3];
    if (!ParseList(text, kColorTextMax, 3, [&](int i, const char* p, size_t n) {
            rgb[i] = DecimalPrefix(p, n);
            return true;
        }))
        return defaultColor;
    return static_cast<uint32_t>(rgb[0] & 255) | static_cast<uint32_t>(rgb[1] & 255) << 8
        | static_cast<uint32_t>(rgb[2] & 255) << 16;
}

int Skin_ParseRect(const char* text, int32_t* l, int32_t* t, int32_t* r, int32_t* b)
{
    return ParseFour(text, DecimalPrefix, l, t, r, b);
}

int Skin_ParseAnchorRect(const char* text, int32_t* l, int32_t* t, int32_t* r, int32_t* b)
{
    return ParseFour(text, AnchorPart, l, t, r, b);
}

int32_t Skin_ParseAnchorValue(const char* text)
{
    return text ? AnchorPart(text, strlen(text)) : 0;
}

int Skin_ParseRoundInfo(const char* text, int32_t values[6])
{
    int32_t v[6];
    if (!ParseList(text, kListTextMax, 6, [&](int i, const char* p, size_t n) {
            v[i] = DecimalPrefix(p, n);
            return true;
        }))
        return 0;
    memcpy(values, v, sizeof(v));
    return 1;
}

int Skin_ParseSize(const char* text, int32_t* w, int32_t* h)
{
    int32_t v[2];
    if (!ParseList(text, kListTextMax, 2, [&](int i, const char* p, size_t n) {
            v[i] = DecimalPrefix(p, n);
            return true;
        }))
        return 0;
    *w = v[0];
    *h = v[1];
    return 1;
}

SkinRect Skin_ResolveAnchors(const char* posType, const int32_t pos[4], int32_t width, int32_t height)
{
    char letters[4] = {0, 0, 0, 0};
    for (size_t i = 0; posType && i < 4 && posType[i]; ++i)
        letters[i] = posType[i];
    SkinRect rect;
    rect.Left = Edge(letters[0], pos[0], width, 'X', 0, 0);
    rect.Top = Edge(letters[1], pos[1], height, 'Y', 0, 0);
    rect.Right = Edge(letters[2], pos[2], width, 'X', 'W', rect.Left);
    rect.Bottom = Edge(letters[3], pos[3], height, 'Y', 'H', rect.Top);
    return rect;
}
