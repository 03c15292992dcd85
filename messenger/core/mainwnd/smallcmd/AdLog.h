// The banners' advertisement log of the run: counted by the main window's
// commands 40361 and 40362, sent to the service by timer 40363 and at
// logout.
#pragma once

#include <windows.h>

#include "rdf.h"

// One display or click of the banner resource, by its "LogID": 1 when
// counted.
int Main_CountAdShown(RDF_Resource banner);
int Main_CountAdClicked(RDF_Resource banner);
// The log text ("id(clicks/displays) " per banner), or null when nothing
// was counted; the table is emptied. The caller frees the text.
char* Main_FormatAdLog(void);
// Timer 40363 on the window, with the period of key AdLogInterval of
// section Default of the program ini (milliseconds, default 30 minutes).
int Main_StartAdLogTimer(HWND window);
// Sends the log text in the header "AdLog" to service 0xA03; the counts
// are gone whether or not it arrives. Returns 0.
int Main_SendAdLog(void);
