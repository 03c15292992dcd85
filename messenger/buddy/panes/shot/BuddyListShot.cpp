// The buddy-list tab filled with groups of buddies in every presence, as a
// PNG beside the program (or in the folder given), to check the look by eye.
#include "BuddyListPane.h"
#include "ChannelTabs.h"
#include "PaneLink.h"

#include "PresenceSync.h"

#include "PaneShot.h"
#include "rdflib.h"

#include <string>

namespace {

const char kDesktop[] = "buddylist_shot";

const char kBuddyList[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child><Topic id=\"QP:PBuddyList\" type=\"PBuddy\">\n"
    "<child><Topic id=\"QP:ShotFriends\" name=\"\xC4\xA3\xB1\xB8\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" NickName=\"Bob\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" NickName=\"Carol\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///dave@127.0.0.1\" NickName=\"Dave\" type=\"PBuddy\"/>\n"
    "</Topic></child>\n"
    "<child><Topic id=\"QP:ShotWork\" name=\"Work\" type=\"PBuddy\">\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" NickName=\"Erin\" type=\"PBuddy\"/>\n"
    "<child href=\"pmtp:///frank@127.0.0.1\" NickName=\"Frank\" type=\"PBuddy\"/>\n"
    "</Topic></child>\n"
    "</Topic></child>\n</Topic>\n</RDF:RDF>\n";

const char kStatuses[] =
    "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
    "<child href=\"pmtp:///bob@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.2:7979\"/>\n"
    "<child href=\"pmtp:///carol@127.0.0.1\" Status=\"Busy\" url=\"http://127.0.0.3:7979\"/>\n"
    "<child href=\"pmtp:///dave@127.0.0.1\" Status=\"Offline\" url=\"\"/>\n"
    "<child href=\"pmtp:///erin@127.0.0.1\" Status=\"Absent\" url=\"http://127.0.0.4:7979\"/>\n"
    "<child href=\"pmtp:///frank@127.0.0.1\" Status=\"Online\" url=\"http://127.0.0.5:7979\"/>\n"
    "</Topic>\n</RDF:RDF>\n";

} // namespace

int main(int argc, char** argv)
{
    PaneShot shot;
    if (!PaneShot_Start(kDesktop, argc, argv, &shot))
        return 1;
    RDF_MakeResource("http://127.0.0.1/Resource", kBuddyList, static_cast<ptrdiff_t>(sizeof kBuddyList - 1));
    PaneShot_ShowChannels(&shot, 240, 360,
                          "<RDF:RDF>\n<Topic id=\"ResultList\">\n"
                          "<child href=\"Channel:BuddyList\" name=\"\xC4\xA3\xB1\xB8\"/>\n"
                          "</Topic>\n</RDF:RDF>\n");
    Presence_OnStatusList(RDF_MakeResource("http://127.0.0.1/Status", kStatuses, sizeof kStatuses - 1));
    Tree_ExpandAll(shot.Tabs->GetCurrentPane()->GetTreeWindow(), nullptr, 2);
    return PaneShot_Save(&shot, shot.Frame, "buddylist.png");
}
