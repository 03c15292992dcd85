// Which addresses a room may hand to the shell. Pure computation.
#pragma once

// Pages shared by other members arrive from the network: only web pages.
bool ChatUrl_IsSharedPageAllowed(const char* url);
// Links the user clicks in the room display: web, ftp and mail addresses.
bool ChatUrl_IsLinkAllowed(const char* url);
