// What the after-login steps keep between steps, for this module's files.
#ifndef LOGIN_STEPS_STATE_H
#define LOGIN_STEPS_STATE_H

#include "rdf.h"

#include <windows.h>

// The kept URLs of the channel reply, read again from each reply.
void Login_KeepChannelUrls(RDF_Resource reply);

// 1 while a saved buddy-list file waits for its upload.
int Login_IsUploadPending(void);
void Login_SetUploadPending(int pending);

void Login_SetLogoutDialog(HWND dialog);

#endif
