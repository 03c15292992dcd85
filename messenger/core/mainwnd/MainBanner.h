// The banner band of the main window (control 40102): the default banner
// picture, and the banner the service lists over it. A click opens the
// banner's link; displays and clicks go to the advertisement log.
#pragma once

#include <windows.h>

#include "rdf.h"

HWND Main_CreateBanner(HWND parent, int controlId);
// The reply of the banner list: its first banner with a link is shown and
// counted as displayed; a reply without one keeps the default picture.
void Main_SetBannerList(RDF_Resource reply);
// The banner shown, or null.
RDF_Resource Main_GetBanner(void);
