#include "ProfileText.h"

#include "FortuneCalendar.h"

#include <stdio.h>
#include <string.h>

int Util_FormatBirthCode(char* text, int year, int month, int day, int hourCode, int lunar, int leapMonth)
{
    if (!text)
        return 0;
    text[0] = '\0';
    if (lunar) {
        Fortune_DateStruct lunarDate = {static_cast<int16_t>(year), static_cast<int16_t>(month),
                                        static_cast<int16_t>(day), static_cast<int16_t>(leapMonth ? 1 : 0)};
        Fortune_DateStruct solar = {};
        // A lunar date taken as it stands would register a birthday weeks
        // off; better none than a wrong one.
        if (Fortune_LunarToSolar(&lunarDate, &solar) != 1)
            return 0;
        year = solar.Year;
        month = solar.Month;
        day = solar.Day;
    }
    snprintf(text, kBirthCodeSize, "%04d%02d%02d%02d", year, month, day, hourCode);
    return 1;
}

int Util_IsAllDigits(const char* text)
{
    if (!text || !*text)
        return 0;
    for (; *text; ++text)
        if (*text < '0' || *text > '9')
            return 0;
    return 1;
}

int Code_ParseNumber(const char* text)
{
    if (!text)
        return 0;
    bool negative = false;
    if (*text == '-') {
        negative = true;
        ++text;
    }
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Anything this large names no code; stop before it overflows.
        if (value > 0x7FFFFFFF)
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

const CodeLabel* Code_FindRow(const CodeLabel* rows, size_t count, int code)
{
    for (size_t i = 0; rows && i < count; ++i)
        if (rows[i].Code == code)
            return &rows[i];
    return nullptr;
}

size_t Code_JoinLabels(char* out, size_t size, const char* codes, const CodeLabel* rows, size_t count)
{
    if (!out || !size)
        return 0;
    out[0] = '\0';
    size_t length = 0;
    const char* item = codes ? codes : "";
    while (*item) {
        while (*item == ' ')
            ++item;
        if (!*item)
            break;
        const char* end = strchr(item, ' ');
        const size_t itemLength = end ? static_cast<size_t>(end - item) : strlen(item);
        char number[16] = "";
        if (itemLength < sizeof number)
            memcpy(number, item, itemLength);
        number[itemLength < sizeof number ? itemLength : 0] = '\0';
        item += itemLength;
        const CodeLabel* row = Code_FindRow(rows, count, Code_ParseNumber(number));
        if (!row || !row->Label[0])
            continue;
        const size_t labelLength = strnlen(row->Label, sizeof row->Label);
        const size_t comma = length ? 1 : 0;
        if (length + comma + labelLength >= size)
            break;
        if (comma)
            out[length++] = ',';
        memcpy(out + length, row->Label, labelLength);
        length += labelLength;
        out[length] = '\0';
    }
    return length;
}
