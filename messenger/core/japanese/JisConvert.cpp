#include "JapaneseText.h"

#include <cstdint>

namespace {

const unsigned char kEsc = 0x1B;
// Stands for a character the target encoding has no code for.
const unsigned int kGetaMark = 0x222E;

enum UnitKind {
    kUnitByte,      // copied as it is
    kUnitChar,      // a JIS X 0208 character, may fold
    kUnitKana       // a widened half-width katakana, never folds
};

struct CJisUnit {
    UnitKind Kind;
    unsigned int Value;  // the byte, or the JIS code as row << 8 | column
};

inline unsigned char ByteAt(const char* position, size_t offset)
{
    return static_cast<unsigned char>(position[offset]);
}

inline bool IsJisByte(unsigned char byte)
{
    return byte >= 0x21 && byte <= 0x7E;
}

class CJisReader {
public:
    CJisReader(const char* text, int encoding) : m_position(text), m_encoding(encoding) {}

    // False at the end of the text.
    bool Next(CJisUnit* unit)
    {
        if (m_encoding == kJisIso2022 && m_literal == 0) {
            SkipEscapes();
            if (ByteAt(m_position, 0) == kEsc)
                m_literal = UnknownEscapeLength(m_position);
        }
        if (*m_position == '\0')
            return false;
        if (m_literal > 0)
            --m_literal;
        else if (ReadCharacter(unit))
            return true;
        *unit = {kUnitByte, ByteAt(m_position, 0)};
        ++m_position;
        return true;
    }

private:
    // ESC, intermediate bytes, one final byte (ISO 2022): copied whole, so
    // that no part of it pairs up with the text in two-byte mode.
    static size_t UnknownEscapeLength(const char* position)
    {
        size_t length = 1;
        while (ByteAt(position, length) >= 0x20 && ByteAt(position, length) <= 0x2F)
            ++length;
        if (ByteAt(position, length) >= 0x30 && ByteAt(position, length) <= 0x7E)
            ++length;
        return length;
    }

    void SkipEscapes()
    {
        int kind;
        while ((kind = Jis_EscapeKind(m_position)) != kJisEscapeNone) {
            m_mode = kind;
            m_position += 3;
        }
    }

    bool ReadKana(CJisUnit* unit)
    {
        unsigned int code;
        const int length = Jis_HalfKanaToFull(&code, m_position, m_encoding);
        if (length == 0)
            return false;
        *unit = {kUnitKana, code};
        m_position += length;
        return true;
    }

    bool ReadPair(CJisUnit* unit, unsigned char row, unsigned char column)
    {
        *unit = {kUnitChar, static_cast<unsigned int>(row) << 8 | column};
        m_position += 2;
        return true;
    }

    bool ReadCharacter(CJisUnit* unit)
    {
        const unsigned char first = ByteAt(m_position, 0);
        switch (m_encoding) {
        case kJisIso2022:
            if (m_mode == kJisEscapeKana)
                return ReadKana(unit);
            // A pair cut short by the end or by a stray byte is no character.
            if (m_mode == kJisEscapeTwoByte && IsJisByte(first) && IsJisByte(ByteAt(m_position, 1)))
                return ReadPair(unit, first, ByteAt(m_position, 1));
            return false;
        case kJisShiftJis:
            switch (Jis_SjisCharKind(m_position)) {
            case kJisCharTwoByte: {
                unsigned char row = first;
                unsigned char column = ByteAt(m_position, 1);
                Jis_SjisToJisCode(&row, &column);
                return ReadPair(unit, row, column);
            }
            case kJisCharHalfKana:
                return ReadKana(unit);
            default:
                return false;
            }
        default:
            switch (Jis_EucCharKind(m_position)) {
            case kJisCharTwoByte:
                return ReadPair(unit, first & 0x7F, ByteAt(m_position, 1) & 0x7F);
            case kJisCharHalfKana:
                return ReadKana(unit);
            default:
                return false;
            }
        }
    }

    const char* m_position;
    const int m_encoding;
    int m_mode = kJisEscapeAscii;
    size_t m_literal = 0;  // bytes of an unknown escape still to copy
};

class CJisWriter {
public:
    CJisWriter(char* output, int encoding, int fold) : m_output(output), m_encoding(encoding), m_fold(fold) {}

    void Put(const CJisUnit& unit)
    {
        if (unit.Kind == kUnitByte) {
            PutSingle(static_cast<unsigned char>(unit.Value));
            return;
        }
        const int row = static_cast<int>(unit.Value >> 8);
        const int column = static_cast<int>(unit.Value & 0xFF);
        const int ascii = unit.Kind == kUnitChar && m_fold ? Jis_FoldToAscii(row, column) : 0;
        if (ascii != 0)
            PutSingle(static_cast<unsigned char>(ascii));
        else
            PutDouble(static_cast<unsigned char>(row), static_cast<unsigned char>(column));
    }

    void Finish()
    {
        if (m_encoding == kJisIso2022 && m_mode == kJisEscapeTwoByte)
            PutEscape('(', 'B');
        *m_output = '\0';
    }

private:
    void PutByte(unsigned char byte) { *m_output++ = static_cast<char>(byte); }

    void PutEscape(unsigned char first, unsigned char second)
    {
        PutByte(kEsc);
        PutByte(first);
        PutByte(second);
    }

    void PutSingle(unsigned char byte)
    {
        if (m_encoding == kJisIso2022 && m_mode != kJisEscapeAscii) {
            PutEscape('(', 'B');
            m_mode = kJisEscapeAscii;
        }
        PutByte(byte);
    }

    void PutDouble(unsigned char row, unsigned char column)
    {
        if (m_encoding == kJisShiftJis) {
            Jis_JisToSjisCode(&row, &column);
            PutByte(row);
            PutByte(column);
            return;
        }
        // Rows past 0x7E come only from Shift_JIS user-defined and vendor
        // codes; written as they are they would leave the 7-bit and EUC
        // ranges and corrupt the text.
        if (row > 0x7E) {
            row = kGetaMark >> 8;
            column = kGetaMark & 0xFF;
        }
        if (m_encoding == kJisEucJp) {
            PutByte(row | 0x80);
            PutByte(column | 0x80);
            return;
        }
        if (m_mode != kJisEscapeTwoByte) {
            PutEscape('$', 'B');
            m_mode = kJisEscapeTwoByte;
        }
        PutByte(row);
        PutByte(column);
    }

    char* m_output;
    const int m_encoding;
    const int m_fold;
    int m_mode = kJisEscapeAscii;
};

int Convert(const char* source, char* output, int fold, int from, int to)
{
    CJisReader reader(source, from);
    CJisWriter writer(output, to, fold);
    CJisUnit unit;
    while (reader.Next(&unit))
        writer.Put(unit);
    writer.Finish();
    return 0;
}

}  // namespace

size_t Jis_ConvertedSize(size_t sourceLength, int flags)
{
    switch (flags & kJisTargetMask) {
    case kJisIso2022:
        return sourceLength > (SIZE_MAX - 4) / 5 ? 0 : sourceLength * 5 + 4;
    case kJisShiftJis:
    case kJisEucJp:
        return sourceLength > (SIZE_MAX - 1) / 2 ? 0 : sourceLength * 2 + 1;
    default:
        return 0;
    }
}

int Jis_ConvertText(const char* source, char* output, int flags)
{
    const int target = flags & kJisTargetMask;
    if (target == 0)
        return flags;
    return Convert(source, output, (flags & kJisFold) != 0, Jis_DetectEncoding(source), target);
}

int Jis_JisToJis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisIso2022, kJisIso2022); }
int Jis_JisToSjis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisIso2022, kJisShiftJis); }
int Jis_JisToEuc(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisIso2022, kJisEucJp); }
int Jis_SjisToJis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisShiftJis, kJisIso2022); }
int Jis_SjisToSjis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisShiftJis, kJisShiftJis); }
int Jis_SjisToEuc(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisShiftJis, kJisEucJp); }
int Jis_EucToJis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisEucJp, kJisIso2022); }
int Jis_EucToSjis(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisEucJp, kJisShiftJis); }
int Jis_EucToEuc(const char* source, char* output, int fold) { return Convert(source, output, fold, kJisEucJp, kJisEucJp); }
