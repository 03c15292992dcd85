// The web-mail links of the buddy list and the message windows.
#pragma once

// Opens a page to write a mail to the address: the web mailbox's form, the
// configured mail page, else the system's mail program; a null or empty
// address opens it blank. 0 when the address is no plain e-mail address.
int SvcUrl_OpenMailWrite(const char* address);
// Opens the user's mailbox; the argument is appended to its URL.
int SvcUrl_OpenMailRead(const char* argument);
// Opens a mail of the web mailbox the login named in its form dialog; 0
// when the login named no mailbox or the configuration no reading page.
int SvcUrl_OpenWebMailRead(const char* msgid);
