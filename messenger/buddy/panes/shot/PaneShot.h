// What the pictures of the channel panes and the address book share: a
// desktop of their own, the store and the look started, the hidden main
// window the panes report to, and a visible frame holding the channel tabs.
#pragma once

#include <windows.h>

#include <string>

class CChannelTabs;

struct PaneShot {
    // Where the picture goes.
    std::string Folder;
    HWND Main = nullptr;
    HWND Frame = nullptr;
    CChannelTabs* Tabs = nullptr;
};

// False when the desktop could not be had.
bool PaneShot_Start(const char* desktop, int argc, char** argv, PaneShot* shot);
// The frame of that size with the main tab host showing the channels of
// the RDF text; the tabs are null when none loaded.
void PaneShot_ShowChannels(PaneShot* shot, int width, int height, const std::string& channels);
// Draws the window, saves its picture as the file in the folder and takes
// the windows down; the program's exit code.
int PaneShot_Save(PaneShot* shot, HWND window, const char* file);
