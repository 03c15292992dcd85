// The room window and dialogs of a test owner as a user sees and works
// them, for the end-to-end tests of both kinds of room.
#pragma once

#include <windows.h>

#include <string>

// Controls of the room window.
enum OwnerRoomControl { kOwnerDisplay = 52038, kOwnerInput = 52039, kOwnerWhisper = 52040, kOwnerMembers = 52013 };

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
