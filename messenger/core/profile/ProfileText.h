// Profile codes as texts: code and label rows, the birth code, and the
// labels a received profile's codes stand for. Pure computation.
#ifndef PROFILE_TEXT_H
#define PROFILE_TEXT_H

#include <stddef.h>
#include <stdint.h>

const size_t kCodeLabelSize = 32;

// One row of a code list; combo boxes hold the label as text and the code
// as item data.
struct CodeLabel {
    int32_t Code;
    char Label[kCodeLabelSize];
};

// Room Util_FormatBirthCode writes: "yyyymmddhh" and the terminator, with
// one character to spare for a five-digit year.
const size_t kBirthCodeSize = 12;

// "%04d%02d%02d%02d" of the solar date and the hour code; a lunar date is
// converted first. 0 with an empty text when the lunar date has no solar
// day (outside the calendar's table, or a leap flag on an ordinary month).
int Util_FormatBirthCode(char* text, int year, int month, int day, int hourCode, int lunar, int leapMonth);
// 1 for a non-empty text of the digits '0' to '9' only.
int Util_IsAllDigits(const char* text);

// The number a profile value starts with (an optional minus and its
// digits); 0 for anything else.
int Code_ParseNumber(const char* text);
// The row of the code, or null when no row has it.
const CodeLabel* Code_FindRow(const CodeLabel* rows, size_t count, int code);
// The labels of the blank-separated codes joined by ",", into `size` bytes.
// Codes without a row, or whose row is the empty "no choice", add nothing;
// a label that no longer fits ends the text. Returns the length.
size_t Code_JoinLabels(char* out, size_t size, const char* codes, const CodeLabel* rows, size_t count);

#endif
