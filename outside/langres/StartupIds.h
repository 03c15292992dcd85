// Resource numbers of the messenger's start-up and shut-down.
#ifndef STARTUP_IDS_H
#define STARTUP_IDS_H

// Caption of the program's own message boxes (its text lives in core.rc).
#define IDS_BOX_CAPTION          182

// The fixed documents loaded at start-up: file names and base URLs.
#define IDS_STARTRDF_BASE        2163
#define IDS_MENULIST_BASE        2164
#define IDS_MENULIST_FILE        2165
#define IDS_STARTRDF_FILE        2166
#define IDS_EXSTATUS_DOCUMENT    6189
#define IDS_NEWOPTIONS_DOCUMENT  6344

// Accelerators of the main window.
#define IDR_MAIN_ACCELERATORS    318
// The hidden dialog that owns the main window.
#define IDD_MAIN_OWNER           0x289D

#endif
