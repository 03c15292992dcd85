// Character helpers of the Japanese text conversion: escape sequences,
// character kinds of Shift_JIS and EUC-JP, half-width katakana, folding of
// full-width ASCII forms and the JIS X 0208 <-> Shift_JIS arithmetic.
// Pure computation. A position always points into a zero-terminated text;
// no helper reads past its terminator.
#pragma once

// Encoding numbers, for detected sources and for targets alike.
enum {
    kJisIso2022 = 1,
    kJisShiftJis = 2,
    kJisEucJp = 3
};

// Results of Jis_EscapeKind.
enum {
    kJisEscapeNone = 0,
    kJisEscapeTwoByte = 1,  // ESC $ B, ESC $ @
    kJisEscapeKana = 2,     // ESC ( I
    kJisEscapeAscii = 3     // ESC ( B
};

// Results of Jis_SjisCharKind and Jis_EucCharKind.
enum {
    kJisCharInvalid = 0,
    kJisCharTwoByte = 1,
    kJisCharHalfKana = 2,
    kJisCharAscii = 3
};

// ESC ( J and every other sequence count as no escape.
int Jis_EscapeKind(const char* position);

int Jis_SjisCharKind(const char* position);
int Jis_EucCharKind(const char* position);

// Reads the half-width katakana at the position in the given encoding (for
// ISO-2022-JP a byte of its katakana mode, for EUC-JP the 0x8E that leads
// it) and stores its full-width JIS X 0208 code, combined with a following
// voiced or semi-voiced mark where such a character exists. Returns the
// bytes consumed, mark included, or 0 (code untouched) when the position
// holds no half-width katakana of that encoding.
int Jis_HalfKanaToFull(unsigned int* code, const char* position, int encoding);

// The ASCII byte a full-width JIS code folds to, or 0 when it does not fold.
int Jis_FoldToAscii(int row, int column);

// 1 when the two bytes at the position are one of the 81 characters common
// in Japanese prose (most hiragana and the ideographic comma and full stop).
int Jis_IsCommonSjis(const char* position);
int Jis_IsCommonEuc(const char* position);

// The standard arithmetic between JIS X 0208 codes (row, column) and
// Shift_JIS bytes (lead, trail); each exactly inverts the other.
void Jis_JisToSjisCode(unsigned char* row, unsigned char* column);
void Jis_SjisToJisCode(unsigned char* lead, unsigned char* trail);
