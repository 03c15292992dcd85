// The user and talk menus of the profile dialog belong to the tree items,
// which are built after this module: the program installs them here.
#pragma once

#include <windows.h>

#include "rdf.h"

struct PROFILEMENULINK {
    void (*ShowUserMenu)(HWND window, int control, const char* userId, int subMenuBase, unsigned flags);
    void (*ShowUserTalkMenu)(HWND window, int control, const char* userId, int subMenuBase, unsigned flags,
                             int check);
    int (*RunUserCommand)(HWND window, int command, const char* userId, RDF_Resource user, int context);
};

// Copies the table; null members (or a null table) do nothing.
void ProfileMenuLink_Install(const PROFILEMENULINK* link);

// The profile dialog's own uses of them: 1 when the command was taken.
int Profile_ShowUserMenu(HWND dialog, const char* userId);
int Profile_ShowTalkMenu(HWND dialog, const char* userId);
int Profile_RunUserCommand(HWND dialog, int command, const char* userId, RDF_Resource user);
