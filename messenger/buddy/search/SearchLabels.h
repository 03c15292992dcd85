// The labels of the profile search's fixed tables, which the profile view
// shows too.
#pragma once

#include <windows.h>

#include <cstddef>

// The label of a row of a fixed table (SearchTables.h); "" for row 0 or a
// row beyond the table. Valid for the next four numbered texts.
const char* Search_FixedLabel(int table, size_t row);
// The name of the region whose code letter starts the text; "" when the
// text is empty or the letter names no region.
const char* Search_RegionNameByLetter(const char* text);
// The age-band label of a birthday of exactly eight characters (yyyymmdd);
// "" for any other length.
const char* Search_AgeLabelFromBirthday(const char* text);
// The label of an age-band code 1-8; "" for 0 or a code outside.
const char* Search_AgeBandLabel(int code);
