#include "SlideProps.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "SkinGeometry.h"
#include "rdflib.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int kLongestDurationSeconds = 30000;
const int kWeatherMs = 10000;

const char* Text(RDF_Resource slide, const char* name)
{
    const char* value = slide ? RDF_GetProperty(slide, name) : nullptr;
    return value && *value ? value : nullptr;
}

bool IsPlainName(const char* name)
{
    return name && *name && !strpbrk(name, "\\/:*?\"<>|") && strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}

}  // namespace

bool Banner_HasText(RDF_Resource slide, const char* name)
{
    return Text(slide, name) != nullptr;
}

COLORREF Banner_GetColorProperty(RDF_Resource slide, RDF_Resource list, const char* name, COLORREF fallback)
{
    const char* text = Text(slide, name);
    if (!text)
        text = Text(list, name);
    return text ? Banner_ParseColorText(text, fallback) : fallback;
}

int Banner_GetSlideDuration(RDF_Resource slide)
{
    if (const char* duration = Text(slide, "Duration")) {
        const long seconds = strtol(duration, nullptr, 10);
        if (seconds <= 0)
            return 0;
        return static_cast<int>(seconds > kLongestDurationSeconds ? kLongestDurationSeconds : seconds) * 1000;
    }
    const char* kind = Text(slide, "srctype");
    return kind && strcmp(kind, "Weather") == 0 ? kWeatherMs : 0;
}

bool Banner_GetCachePath(RDF_Resource slide, std::string* path)
{
    const char* name = Text(slide, "imgname");
    if (!IsPlainName(name))
        return false;
    *path = std::string(Util_GetCacheFolder()) + "\\" + name;
    return true;
}

bool Banner_IsCached(RDF_Resource slide)
{
    const char* created = Text(slide, "CreatedDate");
    std::string path;
    if (!created || !Banner_GetCachePath(slide, &path))
        return false;
    char kept[512] = "";
    Util_ReadIniString("Cache", Text(slide, "imgname"), "", kept, sizeof kept);
    if (strcmp(kept, created) != 0)
        return false;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    const bool filled = fseek(file, 0, SEEK_END) == 0 && ftell(file) > 0;
    fclose(file);
    return filled;
}

void Banner_RecordCacheEntry(RDF_Resource slide)
{
    const char* name = Text(slide, "imgname");
    const char* created = Text(slide, "CreatedDate");
    if (IsPlainName(name) && created)
        Util_WriteIniString("Cache", name, created);
}

std::string Banner_SlideText(RDF_Resource slide, const char* fallback)
{
    for (const char* name : {"Tooltip", "Title", "name", "url"})
        if (const char* text = Text(slide, name))
            return text;
    return fallback ? fallback : "";
}

int Banner_MergePosition(int k, int n, int c)
{
    if (c <= 0)
        return k;
    if (n <= c) {
        const int step = c / n;
        return (k + 1) * (step + 1) - 1;
    }
    const int step = n / c;
    return k / step + k + 1;
}
