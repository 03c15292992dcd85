// The two small modal dialogs of the main menu: the about box and the
// secret-message page, a slideshow of the product's hidden notes.
#pragma once

#include <windows.h>

// Each returns the dialog's result: 1 for OK, 0 for cancel.
INT_PTR Main_ShowAboutDialog(HINSTANCE resources, HWND owner);
INT_PTR Msg_ShowSecretMsgPage(HINSTANCE resources, HWND owner);
