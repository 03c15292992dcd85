// The logged-in user's message stores: received records in "<id>.rcv" and
// sent records in "<id>.snt" of the logs folder, loaded after login and
// saved after every change of their container.
#pragma once

#include <windows.h>

#include "rdf.h"

// Loads both files into their containers, marks every loaded record spent
// ("Used") and lists it in the manager's rows. Returns true.
bool MsgStore_Load(HWND manager);
// Nothing is saved before the store has loaded, or when the user's name
// cannot be a file name; a save that fails leaves the old file whole.
// 1 when the new file is in place.
int MsgStore_SaveReceived(HWND manager);
int MsgStore_SaveSent(HWND manager);
// 1 between the end of a load and the next load or logout.
int MsgStore_IsLoaded(void);
// Forgets the loaded state (logout): nothing is saved until the next load.
void MsgStore_Reset(void);

RDF_Resource MsgStore_GetReceived(void);
RDF_Resource MsgStore_GetSent(void);
