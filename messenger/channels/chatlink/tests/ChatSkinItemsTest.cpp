// The skin's chat look as RoomChat's store receives it: which children
// become items, of which kind, with which values, in which order.
#include "ChatSkinItems.h"

#include "ChatSkinStore.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each call as one line of text.
std::vector<std::string> g_Calls;

std::string Four(const int values[4])
{
    return std::to_string(values[0]) + "," + std::to_string(values[1]) + "," + std::to_string(values[2]) + ","
        + std::to_string(values[3]);
}

std::string Hex(COLORREF color)
{
    char text[16];
    snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(color));
    return text;
}

void RecordItem(int kind, const void* record)
{
    std::string line = "item " + std::to_string(kind) + ":";
    switch (kind) {
    case kSkinColor: {
        const auto* color = static_cast<const ChatSkinColorRecord*>(record);
        line += " id " + std::to_string(color->Id) + " color " + Hex(color->Color);
        break;
    }
    case kSkinChatControl:
    case kSkinWaitControl: {
        const auto* control = static_cast<const ChatSkinControlRecord*>(record);
        line += std::string(" serv ") + (control->Services ? control->Services : "(all)") + " apply "
            + std::to_string(control->Apply) + " id " + std::to_string(control->ControlId) + " types "
            + Four(control->PositionTypes) + " pos " + Four(control->Positions);
        break;
    }
    case kSkinButtonFace: {
        const auto* face = static_cast<const ChatSkinFaceRecord*>(record);
        line += " id " + std::to_string(face->Id);
        break;
    }
    default: {
        const auto* draw = static_cast<const ChatSkinDrawRecord*>(record);
        line += " apply " + std::to_string(draw->Apply) + " type " + std::to_string(draw->ObjectType) + " types "
            + Four(draw->PositionTypes) + " pos " + Four(draw->Positions) + " color " + Hex(draw->Color) + " text "
            + (draw->Text ? draw->Text : "(none)") + " thick " + std::to_string(draw->Thickness) + " bold "
            + std::to_string(draw->Bold);
        break;
    }
    }
    g_Calls.push_back(line);
}

void RecordChatDefault(int a, int b, int c, int d)
{
    g_Calls.push_back("chat size " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ","
                      + std::to_string(d));
}

void RecordChatMin(int a, int b, int c, int d)
{
    g_Calls.push_back("chat min " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + ","
                      + std::to_string(d));
}

void RecordSimpleMin(int w, int h)
{
    g_Calls.push_back("simple min " + std::to_string(w) + "," + std::to_string(h));
}

void RecordWaitDefault(int w, int h)
{
    g_Calls.push_back("wait size " + std::to_string(w) + "," + std::to_string(h));
}

const ChatSkinCalls kRecorder = {RecordItem, RecordChatDefault, RecordChatMin, RecordSimpleMin, RecordWaitDefault};

std::vector<std::string> Load(const std::string& base, const std::string& topics)
{
    RDFLib_Initialize();
    const std::string text = "<RDF:RDF>" + topics + "</RDF:RDF>";
    EXPECT_NE(nullptr, RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size())));
    g_Calls.clear();
    ChatLink_LoadChatSkin(kRecorder);
    // Another case's skin never shows in the next one.
    for (const char* id : {"SKIN:CHATDEFSIZE", "SKIN:CHATMINSIZE", "SKIN:SIMPLEMODEMINSIZE", "SKIN:WAITDEFSIZE",
                           "SKIN:CHATDIVIDER", "SKIN:CHATDRAW", "SKIN:CHATCONTROL", "SKIN:WAITDRAW",
                           "SKIN:WAITCONTROL", "SKIN:CHATBUTTONS", "SKIN:CHATCOLORS"})
        if (RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), id, 0))
            RDF_RemoveChildren(r);
    return g_Calls;
}

TEST(ChatSkinItemsTest, EachKindOfChildBecomesItsItemOrNothing)
{
    const struct {
        const char* Name;
        std::string Topics;
        std::vector<std::string> Calls;
    } cases[] = {
        {"no chat look at all", "", {}},
        {"dividers: 0 left, 1 right, anything else nothing",
         "<Topic id=\"SKIN:CHATDIVIDER\">"
         "<child CtlID=\"0\" Apply=\"0\" ObjType=\"1\" Color=\"(1,2,3)\"/>"
         "<child CtlID=\"1\" Apply=\"0\" ObjType=\"1\" Color=\"(4,5,6)\"/>"
         "<child CtlID=\"2\" Apply=\"0\" ObjType=\"1\"/>"
         "<child Apply=\"0\" ObjType=\"1\"/></Topic>",
         {"item 6: apply 0 type 1 types 0,0,0,0 pos 0,0,0,0 color 030201 text (none) thick 1 bold 0",
          "item 7: apply 0 type 1 types 0,0,0,0 pos 0,0,0,0 color 060504 text (none) thick 1 bold 0"}},
        {"drawn items: a text keeps its words and weight, a line its thickness, a place needs both halves",
         "<Topic id=\"SKIN:CHATDRAW\">"
         "<child Apply=\"1\" ObjType=\"2\" Str=\"Hello\" Bold=\"1\" PosType=\"(X,Y,W,H)\" Pos=\"(6,-86,24,24)\"/>"
         "<child Apply=\"1\" ObjType=\"0\" Thick=\"3\" Pos=\"(1,2,3,4)\"/>"
         "<child Apply=\"2\" ObjType=\"0\" Color=\"not a colour\"/>"
         "<child Apply=\"2\"/></Topic>",
         {"item 1: apply 1 type 2 types -1,-2,-3,-4 pos 6,-86,24,24 color 000000 text Hello thick 1 bold 1",
          "item 1: apply 1 type 0 types 0,0,0,0 pos 0,0,0,0 color 000000 text (none) thick 3 bold 0",
          "item 1: apply 2 type 0 types 0,0,0,0 pos 0,0,0,0 color 000000 text (none) thick 1 bold 0"}},
        {"control places of the room and the waiting room, for their services",
         "<Topic id=\"SKIN:CHATCONTROL\">"
         "<child Serv=\"QP,KV\" Apply=\"1\" CmdID=\"52039\" PosType=\"(X,Y,X,Y)\" Pos=\"(6,-56,-232,-34)\"/>"
         "<child Apply=\"1\"/></Topic>"
         "<Topic id=\"SKIN:WAITCONTROL\"><child Apply=\"0\" CmdID=\"51010\" PosType=\"(X,Y,X,Y)\" Pos=\"(12,58,-12,232)\"/>"
         "</Topic>",
         {"item 2: serv QP,KV apply 1 id 52039 types -1,-2,-1,-2 pos 6,-56,-232,-34",
          "item 4: serv (all) apply 0 id 51010 types -1,-2,-1,-2 pos 12,58,-12,232"}},
        {"button faces need a picture; colours need a colour and a malformed one is black",
         "<Topic id=\"SKIN:CHATBUTTONS\">"
         "<child id=\"52011\" RscStr2=\"invite.bmp\"/><child id=\"52012\" RscID1=\"428\"/><child id=\"52013\"/>"
         "</Topic><Topic id=\"SKIN:CHATCOLORS\">"
         "<child id=\"7\" Color=\"(32,32,32)\"/><child id=\"8\" Color=\"(1,2)\"/><child id=\"9\"/></Topic>",
         {"item 5: id 52011", "item 5: id 52012", "item 0: id 7 color 202020", "item 0: id 8 color 000000"}},
        // Last: the sizes stay in the store.
        {"sizes; a missing value reads 0",
         "<Topic id=\"SKIN:CHATDEFSIZE\" Width1=\"430\" Width2=\"260\" Width3=\"170\" Height=\"450\"/>"
         "<Topic id=\"SKIN:CHATMINSIZE\" Width1=\"320\" Height=\"320\"/>"
         "<Topic id=\"SKIN:SIMPLEMODEMINSIZE\" Width=\"300\" Height=\"200\"/>"
         "<Topic id=\"SKIN:WAITDEFSIZE\" Width=\"640\" Height=\"480\"/>",
         {"chat size 430,260,170,450", "chat min 320,0,0,320", "simple min 300,200", "wait size 640,480"}},
    };
    int n = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.Calls, Load("file://CHATSKINTEST" + std::to_string(n++), c.Topics)) << c.Name;
}

// The language module's own chat look, for skins that bring none, places
// what a one-to-one room, a secret room and a waiting room show.
TEST(ChatSkinItemsTest, TheBuiltInChatLookPlacesTheRoomsAndTheWaitingRoom)
{
    HMODULE language = LoadLibraryExA("LangRes.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, language);
    HRSRC found = FindResourceA(language, MAKEINTRESOURCEA(3624), "RDF");
    ASSERT_NE(nullptr, found);
    const char* text = static_cast<const char*>(LockResource(LoadResource(language, found)));
    const std::string document(text, strnlen(text, SizeofResource(language, found)));
    FreeLibrary(language);
    const std::string start = "<RDF:RDF>", end = "</RDF:RDF>";
    ASSERT_EQ(0u, document.find(start));
    const size_t close = document.rfind(end);
    ASSERT_NE(std::string::npos, close);
    const std::vector<std::string> calls
        = Load("QP://CHATSKINRDF", document.substr(start.size(), close - start.size()));
    const auto has = [&calls](const std::string& begin) {
        for (const std::string& call : calls)
            if (call.compare(0, begin.size(), begin) == 0)
                return true;
        return false;
    };
    const char* const expected[] = {
        "chat size 430,260,170,450", "wait size 640,480",
        "item 2: serv OO,SE,", "item 4: serv OO,SE,", "item 1: apply 0 type 1",
        "item 5: id -1", "item 5: id -2", "item 5: id -3", "item 0: id 0 color",
    };
    for (const char* begin : expected)
        EXPECT_TRUE(has(begin)) << begin;
    // The display, the input line, the member list and the waiting room's
    // room list each have their place.
    for (const char* control : {" id 52038 ", " id 52039 ", " id 52013 ", " id 51010 "}) {
        int placed = 0;
        for (const std::string& call : calls)
            if (call.find(control) != std::string::npos)
                ++placed;
        EXPECT_EQ(1, placed) << control;
    }
}

}  // namespace
