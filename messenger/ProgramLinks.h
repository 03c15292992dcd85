// The seams through which the libraries built apart reach the session, the
// service map, the main window and the browser library of this program.
#pragma once

// Installs every seam; start-up runs it before anything reads them.
void Program_InstallLinks(void);
