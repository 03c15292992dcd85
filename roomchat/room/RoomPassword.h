// How a private room on a chat server asks for its password: the window
// half's dialog sends what the user types and the room passes it the
// server's answers.
#pragma once

#include <functional>
#include <string>

// Sends a password the user typed; false when it could not go out.
typedef std::function<bool(const std::string&)> PasswordSender;
// How the dialog ended.
enum PasswordOutcome { kPasswordAccepted = 1, kPasswordCancelled, kPasswordTimedOut };
// What the dialog is told while it waits.
enum PasswordReply { kPasswordRefused, kPasswordRight, kPasswordRoomClosing };
