#include "ChatSkinItems.h"

#include "ChatSkinStore.h"
#include "SkinGeometry.h"
#include "SkinImages.h"
#include "SkinLayout.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

RDF_Resource Find(const char* id)
{
    return RDF_GetResource(RDFLib_GetDB(), id, 0);
}

int Number(RDF_Resource r, const char* name)
{
    return atoi(RDF_GetPropertyText(r, name));
}

void EachChild(const char* id, const std::function<void(RDF_Resource)>& visit)
{
    RDF_Resource parent = Find(id);
    if (!parent)
        return;
    RDF_Cursor children = RDF_GetChildren(parent);
    while (RDF_Resource child = RDF_Next(children))
        visit(child);
    RDF_DisposeCursor(children);
}

void LoadSizes(const ChatSkinCalls& calls)
{
    const auto four = [](const char* id, void (*set)(int, int, int, int)) {
        if (RDF_Resource r = Find(id))
            if (set)
                set(Number(r, "Width1"), Number(r, "Width2"), Number(r, "Width3"), Number(r, "Height"));
    };
    four("SKIN:CHATDEFSIZE", calls.SetChatWindowDefaultSize);
    four("SKIN:CHATMINSIZE", calls.SetChatWindowMinSize);
    if (RDF_Resource r = Find("SKIN:SIMPLEMODEMINSIZE"))
        if (calls.SetSimpleModeMinSize)
            calls.SetSimpleModeMinSize(Number(r, "Width"), Number(r, "Height"));
}

// The anchors and the place, both or neither.
void ReadPlace(RDF_Resource r, int types[4], int places[4])
{
    const char* type = RDF_GetPropertyText(r, "PosType");
    const char* place = RDF_GetPropertyText(r, "Pos");
    int32_t t[4] = {}, p[4] = {};
    if (*type && *place) {
        Skin_ParseAnchorRect(type, &t[0], &t[1], &t[2], &t[3]);
        Skin_ParseRect(place, &p[0], &p[1], &p[2], &p[3]);
    }
    for (int i = 0; i < 4; ++i) {
        types[i] = t[i];
        places[i] = p[i];
    }
}

// The services a record names, null for every service; the copy lives for
// the one call.
const char* Services(RDF_Resource r, std::string* copy)
{
    *copy = RDF_GetPropertyText(r, "Serv");
    return copy->empty() ? nullptr : copy->c_str();
}

void AddDrawItem(const ChatSkinCalls& calls, int kind, RDF_Resource r)
{
    if (!*RDF_GetPropertyText(r, "Apply") || !*RDF_GetPropertyText(r, "ObjType"))
        return;
    enum { kLine = 0, kText = 2, kImage = 3 };
    std::string services, text;
    ChatSkinDrawRecord record = {};
    record.Services = Services(r, &services);
    record.Apply = Skin_ParseCmdId(RDF_GetPropertyText(r, "Apply"), 0);
    record.ObjectType = Skin_ParseCmdId(RDF_GetPropertyText(r, "ObjType"), 0);
    ReadPlace(r, record.PositionTypes, record.Positions);
    record.Color = Banner_ParseColorText(RDF_GetPropertyText(r, "Color"), 0);
    if (record.ObjectType == kText) {
        text = RDF_GetPropertyText(r, "Str");
        record.Text = text.c_str();
        record.Bold = Number(r, "Bold");
    }
    record.Thickness = record.ObjectType == kLine && *RDF_GetPropertyText(r, "Thick") ? Number(r, "Thick") : 1;
    if (record.ObjectType == kImage) {
        record.Bitmap = Skin_LoadBitmapFile(RDF_GetPropertyText(r, "RscStr"));
        if (!record.Bitmap && *RDF_GetPropertyText(r, "RscID"))
            record.Bitmap = Skin_LoadBitmap(Skin_ParseCmdId(RDF_GetPropertyText(r, "RscID"), 0));
    }
    calls.AddItem(kind, &record);
}

void AddControlItem(const ChatSkinCalls& calls, int kind, RDF_Resource r)
{
    if (!*RDF_GetPropertyText(r, "Apply") || !*RDF_GetPropertyText(r, "CmdID"))
        return;
    std::string services;
    ChatSkinControlRecord record = {};
    record.Services = Services(r, &services);
    record.Apply = Skin_ParseCmdId(RDF_GetPropertyText(r, "Apply"), 0);
    record.ControlId = Skin_ParseCmdId(RDF_GetPropertyText(r, "CmdID"), 0);
    ReadPlace(r, record.PositionTypes, record.Positions);
    calls.AddItem(kind, &record);
}

// A child's own id as its document wrote it, without the document's base.
std::string OwnId(RDF_Resource r)
{
    const char* id = RDF_GetResourceUrl(r);
    const char* hash = id ? strrchr(id, '#') : nullptr;
    return hash ? hash + 1 : (id ? id : "");
}

// Four bitmaps from the skin folder's files, else from the numbered ones.
void AddButtonFace(const ChatSkinCalls& calls, RDF_Resource r)
{
    const std::string id = OwnId(r);
    if (id.empty())
        return;
    const char* const files[] = {"RscStr1", "RscStr2", "RscStr3", "RscStr4"};
    const char* const numbers[] = {"RscID1", "RscID2", "RscID3", "RscID4"};
    const auto any = [r](const char* const keys[4]) {
        for (int i = 0; i < 4; ++i)
            if (*RDF_GetPropertyText(r, keys[i]))
                return true;
        return false;
    };
    const bool fromFiles = any(files);
    if (!fromFiles && !any(numbers))
        return;
    HBITMAP bitmaps[4] = {};
    for (int i = 0; i < 4; ++i)
        bitmaps[i] = fromFiles ? Skin_LoadBitmapFile(RDF_GetPropertyText(r, files[i]))
                               : (*RDF_GetPropertyText(r, numbers[i]) ? Skin_LoadBitmap(Skin_ParseCmdId(RDF_GetPropertyText(r, numbers[i]), 0))
                                                       : nullptr);
    ChatSkinFaceRecord record = {Skin_ParseCmdId(id.c_str(), -1), bitmaps[0], bitmaps[1], bitmaps[2], bitmaps[3]};
    calls.AddItem(kSkinButtonFace, &record);
}

void AddColor(const ChatSkinCalls& calls, RDF_Resource r)
{
    const std::string id = OwnId(r);
    if (id.empty() || !*RDF_GetPropertyText(r, "Color"))
        return;
    ChatSkinColorRecord record = {Skin_ParseCmdId(id.c_str(), -1), Banner_ParseColorText(RDF_GetPropertyText(r, "Color"), 0)};
    calls.AddItem(kSkinColor, &record);
}

}  // namespace

void ChatLink_LoadChatSkin(const ChatSkinCalls& calls)
{
    LoadSizes(calls);
    if (!calls.AddItem)
        return;
    EachChild("SKIN:CHATDIVIDER", [&](RDF_Resource r) {
        const int side = Skin_ParseCmdId(RDF_GetPropertyText(r, "CtlID"), -1);
        if (*RDF_GetPropertyText(r, "CtlID") && (side == 0 || side == 1))
            AddDrawItem(calls, side == 0 ? kSkinLeftDivider : kSkinRightDivider, r);
    });
    EachChild("SKIN:CHATDRAW", [&](RDF_Resource r) { AddDrawItem(calls, kSkinChatDraw, r); });
    EachChild("SKIN:CHATCONTROL", [&](RDF_Resource r) { AddControlItem(calls, kSkinChatControl, r); });
    if (RDF_Resource r = Find("SKIN:WAITDEFSIZE"))
        if (calls.SetWaitWindowDefaultSize)
            calls.SetWaitWindowDefaultSize(Number(r, "Width"), Number(r, "Height"));
    EachChild("SKIN:WAITDRAW", [&](RDF_Resource r) { AddDrawItem(calls, kSkinWaitDraw, r); });
    EachChild("SKIN:WAITCONTROL", [&](RDF_Resource r) { AddControlItem(calls, kSkinWaitControl, r); });
    EachChild("SKIN:CHATBUTTONS", [&](RDF_Resource r) { AddButtonFace(calls, r); });
    EachChild("SKIN:CHATCOLORS", [&](RDF_Resource r) { AddColor(calls, r); });
}
