#include "SkinTitles.h"

#include "SkinText.h"

#include "LangResIds.h"
#include "ResString.h"
#include "ServiceConfig.h"

#include <string.h>

#include <string>

namespace {

// resource.inf texts hold at most 40 characters.
const size_t kTitleSize = 41;

} // namespace

size_t Skin_GetLoginTitle(char* buffer, size_t size)
{
    char title[kTitleSize] = "";
    Skin_GetTitle(title, sizeof(title));
    return Skin_CopyTextOut(buffer, size, (std::string(title) + " - " + Util_GetResString(IDS_LOGIN_TITLE_SUFFIX, 1)).c_str());
}

size_t Skin_GetSearchTitle(char* buffer, size_t size)
{
    char value[kConfigValueSize] = "";
    Config_GetString(value, sizeof(value), "String", "SearchTitle", Util_GetResString(IDS_SEARCH_TITLE, 1));
    return Skin_CopyTextOut(buffer, size, value);
}
