#include "ChatRooms.h"

#include "LaterNotice.h"
#include "ResultRows.h"
#include "SearchQueries.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>

namespace {

SEARCHCHATLINK g_Link = {};

// The service's grade and flag for a waiting room entered from a search.
const int kWaitingRoomGrade = 5;
const int kWaitingRoomFlag = 1;

}  // namespace

void Search_SetChatLink(const SEARCHCHATLINK* link)
{
    g_Link = link ? *link : SEARCHCHATLINK();
}

SearchRoomTarget Search_RoomOfRow(RDF_Resource row)
{
    SearchRoomTarget target;
    if (!row)
        return target;
    ChatRoomValues room;
    room.IpAddr = RDF_GetPropertyText(row, "ipaddr");
    room.Port = RDF_GetPropertyText(row, "port");
    room.ServId = RDF_GetPropertyText(row, "servid");
    room.CatId = RDF_GetPropertyText(row, "catid");
    room.CateName = RDF_GetPropertyText(row, "catename");
    room.RoomName = RDF_GetPropertyText(row, "roomname");
    room.MaxMembers = RDF_GetPropertyText(row, "maxmembers");
    room.RoomType = RDF_GetPropertyText(row, "roomtype");
    room.InfoQueryUrl = RDF_GetPropertyText(row, "infoqueryurl");
    room.RoomId = RDF_GetPropertyText(row, "roomid");
    if (_stricmp(room.RoomType.c_str(), "standby") == 0) {
        for (const std::string* value : {&room.IpAddr, &room.Port, &room.ServId, &room.RoomName, &room.CateName,
                                         &room.InfoQueryUrl})
            if (value->empty())
                return target;
        target.Kind = SEARCH_ROOM_WAITING;
        target.Address = room.IpAddr;
        target.Port = atoi(room.Port.c_str());
        target.ServId = room.ServId;
        target.CatId = room.CatId;
        target.Channel = Search_FormDecode(room.CateName.c_str());
        target.InfoUrl = room.InfoQueryUrl;
        return target;
    }
    target.RoomUrl = Search_ChatRoomUrl(room);
    if (!target.RoomUrl.empty())
        target.Kind = SEARCH_ROOM_SERVER;
    return target;
}

void Search_JoinSelectedRooms(HWND dialog, HWND list)
{
    if (!g_Link.OpenWaitingRoom || !g_Link.JoinRoomFromInvite) {
        Main_ShowComesLater(dialog);
        return;
    }
    for (int row : Search_SelectedRows(list)) {
        const SearchRoomTarget target = Search_RoomOfRow(Search_RowResource(list, row));
        if (target.Kind == SEARCH_ROOM_WAITING)
            g_Link.OpenWaitingRoom(target.Address.c_str(), target.Port, target.ServId.c_str(), target.CatId.c_str(),
                                   target.Channel.c_str(), g_Session.GetNickName(), target.InfoUrl.c_str(),
                                   kWaitingRoomGrade, kWaitingRoomFlag);
        else if (target.Kind == SEARCH_ROOM_SERVER)
            g_Link.JoinRoomFromInvite(target.RoomUrl.c_str());
    }
}
