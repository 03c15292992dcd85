// The Sitepal tab with two visited sites and the members on them, as a PNG
// beside the program (or in the folder given), to check the look by eye.
#include "PaneShot.h"
#include "SitepalPane.h"

#include "rdflib.h"

#include <string>

namespace {

const char kDesktop[] = "sitepal_shot";

// A picture follows no browser: a watcher thread would draw on another
// desktop than the picture's.
int WINAPI NoRegister(HWND, UINT, int, int, int, int)
{
    return -1;
}

int WINAPI NoUnregister(int slot)
{
    return slot;
}

std::string MemberList(const char* page, const char* members)
{
    return std::string("<RDF:RDF>\n<Topic id=\"ResultList\">\n<child><Topic id=\"QP:SitepalList\" url=\"") + page +
           "\">\n" + members + "</Topic></child>\n</Topic>\n</RDF:RDF>\n";
}

void ShowSite(CSitepalPane* pane, const char* page, const char* members)
{
    pane->OnCommand(kSitepalPageShown, reinterpret_cast<LPARAM>(page));
    const std::string text = MemberList(page, members);
    pane->Open(RDF_MakeResource("http://127.0.0.1/sitepal", text.c_str(), static_cast<ptrdiff_t>(text.size())));
}

} // namespace

int main(int argc, char** argv)
{
    PaneShot shot;
    if (!PaneShot_Start(kDesktop, argc, argv, &shot))
        return 1;
    Sitepal_UseUrlWatch(NoRegister, NoUnregister);
    PaneShot_ShowChannels(&shot, 240, 360,
                          "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                          "<child href=\"Channel:Sitepal\" name=\"\xBB\xE7\xC0\xCC\xC6\xAE\"/>\n"
                          "</Topic>\n</RDF:RDF>\n");
    CSitepalPane* pane = Sitepal_GetInstance();
    if (!pane)
        return 1;
    ShowSite(pane, "http://www.news.example/today",
             "<child href=\"pmtp:///bob@127.0.0.1\" name=\"Bob\"/>\n<child href=\"pmtp:///carol@127.0.0.1\" "
             "name=\"Carol\"/>\n");
    ShowSite(pane, "http://shop.example.co.kr/", "<child href=\"pmtp:///dave@127.0.0.1\" name=\"Dave\"/>\n");
    return PaneShot_Save(&shot, shot.Frame, "sitepal.png");
}
