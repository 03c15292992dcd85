// What a command text handed to the main window asks for: a quill:// link
// (create or join a chat room, go to a channel), a skin to install or a
// file to send. Pure computation.
#pragma once

#include <string>

enum UrlCommandKind {
    URLCMD_NONE,
    URLCMD_CREATE_ROOM,  // Address, Category
    URLCMD_JOIN_ROOM,    // Address
    URLCMD_GO_CHANNEL,   // ChannelType, ChannelUrl (either may be empty)
    URLCMD_SKIN,         // Path
    URLCMD_FILE          // Path
};

struct CUrlCommand {
    UrlCommandKind Kind = URLCMD_NONE;
    std::string Address;
    std::string Category;
    std::string ChannelType;
    std::string ChannelUrl;
    std::string Path;
};

// Scheme and command words are case-blind, parameter names are not. A room
// address must be an http:// or https:// URL without blanks or control
// characters; any other link, any other command word (a link that would log
// in too) asks for nothing.
CUrlCommand Main_ParseUrlCommand(const char* text);
