// Detection and conversion of Japanese texts between ISO-2022-JP (with the
// half-width katakana mode), Shift_JIS and EUC-JP. The program works in
// Shift_JIS; replies and mail notices may come in any of the three.
// Pure computation: texts are zero-terminated byte strings.
#pragma once

#include "JisChars.h"

#include <cstddef>

// Conversion flags: bits 0-1 the target encoding (0 none, else one of
// kJisIso2022, kJisShiftJis, kJisEucJp), bit 2 folds full-width ASCII forms.
enum {
    kJisTargetMask = 3,
    kJisFold = 4
};

// The room an output buffer needs for a source of the given length (zero
// excluded): twice the length plus one for Shift_JIS and EUC-JP targets,
// five times plus four for ISO-2022-JP (half-width katakana double and each
// change of mode adds an escape). 0 for target 0, and when the size does not
// fit in size_t.
size_t Jis_ConvertedSize(size_t sourceLength, int flags);

// Converts from the detected encoding to the target of the flags into an
// output of Jis_ConvertedSize bytes; returns 0. With target 0 the output is
// left untouched and the flags are returned.
int Jis_ConvertText(const char* source, char* output, int flags);

// 1, 2 or 3. Any known escape sequence means ISO-2022-JP; an empty or
// undecidable text counts as EUC-JP.
int Jis_DetectEncoding(const char* text);

// The nine converters (source, output, fold flag) -> 0. Bytes the source
// encoding does not allow where they stand are copied unchanged; half-width
// katakana always become full-width. Shift_JIS characters beyond JIS X 0208
// (user-defined and vendor rows) have no EUC-JP or ISO-2022-JP form and
// come out there as the geta mark (0x222E).
int Jis_JisToJis(const char* source, char* output, int fold);
int Jis_JisToSjis(const char* source, char* output, int fold);
int Jis_JisToEuc(const char* source, char* output, int fold);
int Jis_SjisToJis(const char* source, char* output, int fold);
int Jis_SjisToSjis(const char* source, char* output, int fold);
int Jis_SjisToEuc(const char* source, char* output, int fold);
int Jis_EucToJis(const char* source, char* output, int fold);
int Jis_EucToSjis(const char* source, char* output, int fold);
int Jis_EucToEuc(const char* source, char* output, int fold);
