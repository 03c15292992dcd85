// The address book window with buddies and other contacts in it, as a PNG
// beside the program (or in the folder given), to check the look by eye.
#include "AddrBookStore.h"
#include "AddrBookWindow.h"

#include "PresenceSync.h"

#include "PaneShot.h"
#include "ProgramFolders.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdio>

#include <string>

namespace {

const char kDesktop[] = "addressbook_shot";

const char kBuddyList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child><Topic id=\"QP:PBuddyList\" type=\"PBuddy\">\n"
    "<child><Topic id=\"QP:ShotFriends\" name=\"\xC4\xA3\xB1\xB8\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" NickName=\"Bob\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" NickName=\"Carol\" type=\"PBuddy\"/>\n"
    "</Topic></child>\n"
    "</Topic></child>\n</Topic>\n</RDF:RDF>\n";

const char kStatuses[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.2:7979\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" Status=\"Busy\" url=\"http://127.0.0.3:7979\"/>\n"
    "</Topic>\n</RDF:RDF>\n";

// Contacts of the book that are no buddies, with their details.
const char kBook[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\" >\n"
    "<child href=\"pmtp:///dave@127.0.0.1\" ABDisplayName=\"Dave\" ID=\"dave@127.0.0.1\" "
    "ABNickName=\"\xB1\xE8\xB4\xEB\xBA\xF1\" ABRealName=\"dave@mail.example\" />\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" ABDisplayName=\"Erin\" ID=\"erin@127.0.0.1\" "
    "ABRealName=\"erin@web.example\" />\n"
    "\n</Topic>\n</RDF:RDF>\n";

} // namespace

int main(int argc, char** argv)
{
    PaneShot shot;
    if (!PaneShot_Start(kDesktop, argc, argv, &shot))
        return 1;
    g_Session.SetCredentials("alice", "");
    RDF_MakeResource("http://127.0.0.1/Resource", kBuddyList, static_cast<ptrdiff_t>(sizeof kBuddyList - 1));
    // The book's own file, as a user's folder keeps it.
    const std::string path = std::string(AddrBook_GetRdfPath());
    if (FILE* file = fopen(path.c_str(), "wb")) {
        fputs(kBook, file);
        fclose(file);
    }
    Presence_OnStatusList(RDF_MakeResource("http://127.0.0.1/Status", kStatuses, sizeof kStatuses - 1));
    HWND window = AddrBook_Show(shot.Main, 1);
    if (!window)
        return 1;
    SetWindowPos(window, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const int result = PaneShot_Save(&shot, window, "addressbook.png");
    DeleteFileA(path.c_str());
    return result;
}
