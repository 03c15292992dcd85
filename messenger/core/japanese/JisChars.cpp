#include "JisChars.h"

#include <cstddef>

namespace {

const unsigned char kEsc = 0x1B;

inline unsigned char ByteAt(const char* position, size_t offset)
{
    return static_cast<unsigned char>(position[offset]);
}

// JIS X 0201 katakana 0x20 to 0x5F and their full-width JIS X 0208 codes.
// The lone voiced and semi-voiced marks become the spacing marks.
const unsigned short kFullKana[0x40] = {
    0x2121, 0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521,  // 0x20
    0x2523, 0x2525, 0x2527, 0x2529, 0x2563, 0x2565, 0x2567, 0x2543,  // 0x28
    0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D,  // 0x30
    0x252F, 0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D,  // 0x38
    0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C,  // 0x40
    0x254D, 0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E,  // 0x48
    0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569,  // 0x50
    0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C,  // 0x58
};

const unsigned int kVoicedMark = 0x5E;
const unsigned int kSemiVoicedMark = 0x5F;

// Katakana that combine with a following mark; 0 where no such character
// exists.
const struct {
    unsigned char kana;
    unsigned short voiced;
    unsigned short semiVoiced;
} kCombined[] = {
    {0x33, 0x2574, 0},
    {0x36, 0x252C, 0}, {0x37, 0x252E, 0}, {0x38, 0x2530, 0}, {0x39, 0x2532, 0}, {0x3A, 0x2534, 0},
    {0x3B, 0x2536, 0}, {0x3C, 0x2538, 0}, {0x3D, 0x253A, 0}, {0x3E, 0x253C, 0}, {0x3F, 0x253E, 0},
    {0x40, 0x2540, 0}, {0x41, 0x2542, 0}, {0x42, 0x2545, 0}, {0x43, 0x2547, 0}, {0x44, 0x2549, 0},
    {0x4A, 0x2550, 0x2551}, {0x4B, 0x2553, 0x2554}, {0x4C, 0x2556, 0x2557},
    {0x4D, 0x2559, 0x255A}, {0x4E, 0x255C, 0x255D},
};

unsigned int CombinedKana(unsigned int kana, unsigned int mark)
{
    for (const auto& entry : kCombined) {
        if (entry.kana != kana)
            continue;
        return mark == kVoicedMark ? entry.voiced : mark == kSemiVoicedMark ? entry.semiVoiced : 0;
    }
    return 0;
}

// Row 0x21 of JIS X 0208 and the ASCII symbols its full-width forms fold to.
const struct {
    unsigned char column;
    char ascii;
} kFoldSymbols[] = {
    {0x21, ' '}, {0x24, ','}, {0x25, '.'}, {0x27, ':'}, {0x28, ';'}, {0x29, '?'},
    {0x2A, '!'}, {0x30, '^'}, {0x32, '_'}, {0x3F, '/'}, {0x41, '~'}, {0x43, '|'},
    {0x46, '`'}, {0x47, '\''}, {0x49, '"'}, {0x4A, '('}, {0x4B, ')'}, {0x4E, '['},
    {0x4F, ']'}, {0x50, '{'}, {0x51, '}'}, {0x5C, '+'}, {0x5D, '-'}, {0x61, '='},
    {0x63, '<'}, {0x64, '>'}, {0x6F, '\\'}, {0x70, '$'}, {0x73, '%'}, {0x74, '#'},
    {0x75, '&'}, {0x76, '*'}, {0x77, '@'},
};

// Hiragana, ideographic comma and full stop, less the four that prose
// rarely uses; they tell Shift_JIS and EUC-JP readings apart.
int IsCommonJis(unsigned int row, unsigned int column)
{
    if (row == 0x21)
        return column == 0x22 || column == 0x23;
    if (row != 0x24 || column < 0x21 || column > 0x73)
        return 0;
    return column != 0x43 && column != 0x6E && column != 0x70 && column != 0x71;
}

inline bool InRange(unsigned int value, unsigned int low, unsigned int high)
{
    return value >= low && value <= high;
}

}  // namespace

int Jis_EscapeKind(const char* position)
{
    if (ByteAt(position, 0) != kEsc)
        return kJisEscapeNone;
    const unsigned char first = ByteAt(position, 1);
    if (first != '$' && first != '(')
        return kJisEscapeNone;
    const unsigned char second = ByteAt(position, 2);
    if (first == '$')
        return second == 'B' || second == '@' ? kJisEscapeTwoByte : kJisEscapeNone;
    if (second == 'I')
        return kJisEscapeKana;
    return second == 'B' ? kJisEscapeAscii : kJisEscapeNone;
}

int Jis_SjisCharKind(const char* position)
{
    const unsigned char lead = ByteAt(position, 0);
    if (InRange(lead, 0x81, 0x9F) || InRange(lead, 0xE0, 0xFC)) {
        const unsigned char trail = ByteAt(position, 1);
        if (InRange(trail, 0x40, 0x7E) || InRange(trail, 0x80, 0xFC))
            return kJisCharTwoByte;
    }
    if (InRange(lead, 0xA1, 0xDF))
        return kJisCharHalfKana;
    return lead < 0x80 ? kJisCharAscii : kJisCharInvalid;
}

int Jis_EucCharKind(const char* position)
{
    const unsigned char lead = ByteAt(position, 0);
    if (lead < 0x80)
        return kJisCharAscii;
    if (lead == 0x8E)
        return InRange(ByteAt(position, 1), 0xA1, 0xDF) ? kJisCharHalfKana : kJisCharInvalid;
    if (InRange(lead, 0xA1, 0xFE) && InRange(ByteAt(position, 1), 0xA1, 0xFE))
        return kJisCharTwoByte;
    return kJisCharInvalid;
}

int Jis_HalfKanaToFull(unsigned int* code, const char* position, int encoding)
{
    unsigned int kana;
    unsigned int mark = 0;
    int length;
    switch (encoding) {
    case kJisIso2022:
        kana = ByteAt(position, 0) & 0x7F;
        // A zero here may be the terminator; nothing after it is read.
        if (kana != 0)
            mark = ByteAt(position, 1);
        length = 1;
        break;
    case kJisShiftJis:
        if (Jis_SjisCharKind(position) != kJisCharHalfKana)
            return 0;
        kana = ByteAt(position, 0) & 0x7F;
        if (InRange(ByteAt(position, 1), 0xDE, 0xDF))
            mark = ByteAt(position, 1) & 0x7F;
        length = 1;
        break;
    case kJisEucJp:
        if (Jis_EucCharKind(position) != kJisCharHalfKana)
            return 0;
        kana = ByteAt(position, 1) & 0x7F;
        if (ByteAt(position, 2) == 0x8E && InRange(ByteAt(position, 3), 0xDE, 0xDF))
            mark = ByteAt(position, 3) & 0x7F;
        length = 2;
        break;
    default:
        return 0;
    }
    // The table covers 0x20 to 0x5F only; other bytes of the katakana mode
    // are no katakana at all.
    if (!InRange(kana, 0x20, 0x5F))
        return 0;
    const unsigned int combined = CombinedKana(kana, mark);
    *code = combined != 0 ? combined : kFullKana[kana - 0x20];
    return combined != 0 ? length * 2 : length;
}

int Jis_FoldToAscii(int row, int column)
{
    if (row == 0x23) {
        if (InRange(column, 0x30, 0x39))
            return '0' + (column - 0x30);
        if (InRange(column, 0x41, 0x5A))
            return 'A' + (column - 0x41);
        if (InRange(column, 0x61, 0x7A))
            return 'a' + (column - 0x61);
        return 0;
    }
    if (row != 0x21)
        return 0;
    for (const auto& symbol : kFoldSymbols) {
        if (symbol.column == column)
            return symbol.ascii;
    }
    return 0;
}

int Jis_IsCommonSjis(const char* position)
{
    unsigned char lead = ByteAt(position, 0);
    if ((lead != 0x81 && lead != 0x82) || Jis_SjisCharKind(position) != kJisCharTwoByte)
        return 0;
    unsigned char trail = ByteAt(position, 1);
    Jis_SjisToJisCode(&lead, &trail);
    return IsCommonJis(lead, trail);
}

int Jis_IsCommonEuc(const char* position)
{
    const unsigned char lead = ByteAt(position, 0);
    if ((lead != 0xA1 && lead != 0xA4) || Jis_EucCharKind(position) != kJisCharTwoByte)
        return 0;
    return IsCommonJis(lead & 0x7F, ByteAt(position, 1) & 0x7F);
}

void Jis_JisToSjisCode(unsigned char* row, unsigned char* column)
{
    unsigned int c = *column + ((*row & 1) ? 0x1F : 0x7D);
    if (c >= 0x7F)
        ++c;
    unsigned int r = ((*row - 0x21u) >> 1) + 0x81;
    if (r > 0x9F)
        r += 0x40;
    *row = static_cast<unsigned char>(r);
    *column = static_cast<unsigned char>(c);
}

void Jis_SjisToJisCode(unsigned char* lead, unsigned char* trail)
{
    unsigned int row = (*lead <= 0x9F ? *lead - 0x81u : *lead - 0xC1u) * 2 + 0x21;
    unsigned int column;
    if (*trail >= 0x9F) {
        column = *trail - 0x7Eu;
        ++row;
    } else if (*trail >= 0x80) {
        column = *trail - 0x20u;
    } else {
        column = *trail - 0x1Fu;
    }
    *lead = static_cast<unsigned char>(row);
    *trail = static_cast<unsigned char>(column);
}
