// The room window and dialogs of a test owner as a user sees and works
// them, for the end-to-end tests of both kinds of room.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

// Controls of the room window.
enum OwnerRoomControl { kOwnerDisplay = 52038, kOwnerInput = 52039, kOwnerWhisper = 52040, kOwnerMembers = 52013 };
// Controls of the waiting room, and the owner window's fields for a new
// room (what the create dialog would ask).
enum OwnerLobbyControl {
    kOwnerCreate = 51003,
    kOwnerEnter = 51004,
    kOwnerRefresh = 51005,
    kOwnerRooms = 51010,
    kOwnerLobbyUsers = 51012,
    kOwnerRoomTitle = 1004,
    kOwnerRoomType = 1005,
    kOwnerRoomPassword = 1006
};
extern const char kOwnerLobbyClass[];
extern const char kOwnerRoomClass[];

// What the room's display shows.
std::string Owner_Display(HWND room);
// Waits up to 10 s for the display to show the text.
bool Owner_WaitShown(HWND room, const std::string& text);
// Types into the input line and presses Enter, as the user does.
bool Owner_Say(HWND room, const std::string& line);
// The message box a program shows (besides a dialog that stays), read and
// answered with the button.
std::string Owner_AnswerBox(DWORD pid, int button = IDOK, HWND besides = nullptr);
// A dialog of a program that holds the given control, once it shows.
HWND Owner_WaitDialog(DWORD pid, int controlId, DWORD ms = 20000);
// Selects a row of a list view with the keyboard; false unless it is.
bool Owner_SelectRow(HWND list, int row);
// Creates a room from the waiting room with a title and, when given, a
// type and a password; the room's window once it opens, else null.
HWND Owner_CreateRoom(HWND lobby, const std::string& title, const std::string& type = "",
                      const std::string& password = "");
// Enters the only room of the waiting room's list as the user does.
::testing::AssertionResult Owner_EnterListedRoom(HWND lobby, HWND* room);
