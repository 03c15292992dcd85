// The check of the user's POP3 mailbox (command and timer 40464).
#pragma once

#include <windows.h>

#include <string>

// The "pop3://user:password@server" URL of the logged-in user's mail
// settings, user and password percent-encoded so that no character of
// theirs changes the URL; "" when the check is off or a value is missing,
// or the server is no host name (with an optional port).
std::string Main_MailCheckUrl(const char* userSection, int* intervalMinutes);
// Sends the check (its reply comes back as command 40125) and starts the
// timer again; nothing when the settings are incomplete.
void Main_CheckPop3Mail(HWND window);
