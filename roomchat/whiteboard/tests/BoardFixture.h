// Shared set-up of the whiteboard tests: a room's values, messages sent
// through the wire text and read back as the receiver would.
#pragma once

#include "BoardWire.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

const int kDpi = 96;

inline ServerRoomValues BoardRoom(const char* userId)
{
    ServerRoomValues room;
    room.ServId = "CH";
    room.CatId = "12";
    room.RoomId = "R7";
    room.UserId = userId;
    return room;
}

// The message as it reaches the other member.
inline std::unique_ptr<CPPCPParser> OverWire(CPPCPParser& message)
{
    std::unique_ptr<CPPCPParser> back(new CPPCPParser());
    EXPECT_TRUE(back->SetURL(SRM_Wire(message).c_str()));
    return back;
}

// A "wbmsg" made of the given keys in order, read back from its wire text.
inline std::unique_ptr<CPPCPParser> WbMessage(const std::vector<std::pair<std::string, std::string>>& items)
{
    CPPCPParser message("wbmsg", nullptr, 0);
    for (const auto& item : items)
        message.AddValue(item.first.c_str(), item.second.c_str(), static_cast<int>(item.second.size()));
    return OverWire(message);
}

inline WbObject Stroke(const char* creator, size_t count, int x0 = 0)
{
    WbObject object;
    object.Creator = creator;
    object.Kind = WB_PEN;
    object.Thick = 2;
    object.Color = 0x0000FF;
    for (size_t i = 0; i < count; ++i)
        object.Points.push_back({x0 + static_cast<int>(i), static_cast<int>(i % 7)});
    return object;
}

// Reads and applies one message on a board; false when it was dropped.
inline bool Receive(CBoardDocument* board, CPPCPParser& message, const std::string& own, WbEffect* effect = nullptr)
{
    std::unique_ptr<CPPCPParser> wire = OverWire(message);
    WbIncoming in;
    WbEffect unused;
    return WBW_Read(*wire, own, kDpi, &in) && WBW_Apply(board, in, effect ? effect : &unused);
}
