#include "StartupRdfs.h"

#include "ProgramFolders.h"
#include "ResString.h"
#include "ServiceLink.h"
#include "StartupIds.h"
#include "rdflib.h"

#include <string>

namespace {

void LoadProgramFile(const char* name, const char* baseUrl)
{
    const std::string path = std::string(Util_GetModuleFolder()) + "\\" + name;
    RDF_LoadFile(path.c_str(), baseUrl);
}

void LoadText(UINT textId, const char* baseUrl)
{
    const std::string text = Util_GetResString(textId, 0);
    if (!text.empty())
        RDF_MakeResource(baseUrl, text.c_str(), static_cast<ptrdiff_t>(text.size()));
}

} // namespace

void Main_LoadStartupRdfs(void)
{
    // Each ring slot stays valid for four more calls: copy before the next.
    const std::string startBase = Util_GetResString(IDS_STARTRDF_BASE, 0);
    LoadProgramFile(Util_GetResString(IDS_STARTRDF_FILE, 0), startBase.c_str());
    const std::string menuBase = Util_GetResString(IDS_MENULIST_BASE, 0);
    LoadProgramFile(Util_GetResString(IDS_MENULIST_FILE, 0), menuBase.c_str());
    LoadProgramFile("Menu.rdf", "QP://MENURDF");
    if (Config_IsOwnEdition()) {
        LoadText(IDS_EXSTATUS_DOCUMENT, "QP://EXSTATUS");
        LoadText(IDS_NEWOPTIONS_DOCUMENT, "QP://NEWOPTIONS");
    }
}
