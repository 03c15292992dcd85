// Whether the news Ticker is offered: answered once for the run.
#include "Ticker.h"

#include "LangResIds.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "rdflib.h"

#include <string>

namespace {

const DWORD kSectionSize = 20480;
int g_Available = -1;

bool FileOffersTicker()
{
    const std::string path = std::string(Util_GetModuleFolder()) + "\\" + Util_GetResString(IDS_TICKER_FILE, 0);
    std::string section(kSectionSize, '\0');
    return GetPrivateProfileSectionA("ZidozaDuri", &section[0], kSectionSize, path.c_str()) > 0;
}

}  // namespace

int Ticker_IsAvailable(void)
{
    if (g_Available < 0) {
        const char* id = Util_GetResString(IDS_TICKER_RESOURCE, 0);
        g_Available = FileOffersTicker() || (id && *id && RDF_FindResource(id)) ? 1 : 0;
    }
    return g_Available;
}
