// The requests of the login and logout steps: each reply comes back to the
// owner window as the given message and step.
#ifndef LOGIN_REQUEST_H
#define LOGIN_REQUEST_H

#include <windows.h>

class CRdfRequest;

// Error boxes of a failed request: none, or the request layer's.
enum { kLoginQuiet = 0, kLoginShowErrors = 1 };

// A request to the URL, or to the service's URL when the URL is null,
// with reply commands on. The result list of the URL is emptied first, so
// the step reads only what this reply brings.
CRdfRequest* Login_NewRequest(const char* url, int serviceId, int showErrors, HWND owner, UINT message,
                              WPARAM step);
// Login_NewRequest sent at once. 1 when it is on its way; otherwise the
// owner has already been given the failure (lParam 0).
int Login_SendRequest(const char* url, int serviceId, int showErrors, HWND owner, UINT message, WPARAM step);
// The silent "Logout" to the service, POST.
int Login_SendLogout(HWND owner, UINT message, WPARAM step);

#endif
