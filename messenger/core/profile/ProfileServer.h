// Where the profiles of the numeric-id domain are looked up, and the guest
// account that may look them up: settings of the edition in resource.inf,
// section "Profile" (keys "Server", "GuestId", "GuestPassword").
#ifndef PROFILE_SERVER_H
#define PROFILE_SERVER_H

#include <stddef.h>

// The lookup URL: the server base and "/Profile", into `size` bytes.
char* Profile_GetLookupUrl(char* buffer, size_t size);
char* Profile_GetGuestId(char* buffer, size_t size);
char* Profile_GetGuestPassword(char* buffer, size_t size);

#endif
