#include "JapaneseText.h"

namespace {

// A cursor steps over a character but never past the terminating zero.
const char* Advance(const char* position, int length)
{
    return length == 2 && position[1] == '\0' ? position + 1 : position + length;
}

}  // namespace

int Jis_DetectEncoding(const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        if (Jis_EscapeKind(p) != kJisEscapeNone)
            return kJisIso2022;
    }
    // Both 8-bit readings stay possible until one meets a byte it forbids;
    // then the one with more everyday kana and punctuation wins.
    const char* sjis = text;
    const char* euc = text;
    int sjisCommon = 0;
    int eucCommon = 0;
    while (*sjis != '\0' && *euc != '\0') {
        const int sjisKind = Jis_SjisCharKind(sjis);
        const int eucKind = Jis_EucCharKind(euc);
        if (sjisKind != kJisCharInvalid && eucKind == kJisCharInvalid)
            return kJisShiftJis;
        if (sjisKind == kJisCharInvalid && eucKind != kJisCharInvalid)
            return kJisEucJp;
        sjisCommon += Jis_IsCommonSjis(sjis);
        eucCommon += Jis_IsCommonEuc(euc);
        sjis = Advance(sjis, sjisKind == kJisCharHalfKana || sjisKind == kJisCharAscii ? 1 : 2);
        euc = Advance(euc, eucKind == kJisCharAscii ? 1 : 2);
    }
    return sjisCommon > eucCommon ? kJisShiftJis : kJisEucJp;
}
