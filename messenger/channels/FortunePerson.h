// One person of a fortune or compatibility reading.
#pragma once

#include <cstdint>

struct RDF_ResourceStruct;

enum { FORTUNE_TEXT_MAX = 1024 };

struct Fortune_PersonStruct {
    char Name[FORTUNE_TEXT_MAX];
    char Id[FORTUNE_TEXT_MAX];
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t Hour;
    int32_t Lunar;
    int32_t Leap;
    int32_t Gender; // 1 male, 2 female, 0 not given
    RDF_ResourceStruct* Resource;
    int32_t Results[9];
};
