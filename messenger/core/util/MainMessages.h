// Window messages of the main window and the command ids that several
// modules of the program post to it. Every step machine of the program runs
// on these messages, so the numbers are fixed.
#ifndef MAIN_MESSAGES_H
#define MAIN_MESSAGES_H

#define WM_PPCHAT            2025
#define WM_APPBARNOTIFY      4025
#define WM_LOGINCOMMAND      0x2B1C
#define WM_LOGOUTCOMMAND     0x2B1D
#define WM_URLCOMMAND        0x2B1F
#define WM_PRESENCECOMMAND   0x2B24
#define WM_URLWATCHNOTIFY    0xA041
#define WM_TRAYNOTIFY        50010

// WM_LOGINCOMMAND steps that other modules post.
#define LOGINSTEP_BEGIN          40050
#define LOGINSTEP_ANSWER_AUTH    40565
#define LOGINSTEP_ASK_AUTH       40571

// WM_LOGOUTCOMMAND commands.
#define LOGOUT_EXIT              40006
#define LOGOUT_LOGIN_FAILED      40191

// WM_URLCOMMAND: run a command text.
#define URLCOMMAND_RUN           40364

// Main-window commands posted across modules.
#define CMD_EXIT                 40006
#define CMD_SHOW_MAIN            40131
#define CMD_HIDE_TO_TRAY         40136
#define CMD_BRING_TO_FRONT       40486

// The auth-request record exchanged with an outside login helper.
#define COPYDATA_COMMAND_LINE    0
#define COPYDATA_AUTH_REQUEST    131
#define COPYDATA_AUTH_ANSWER     132
#define COPYDATA_AUTH_QUEUED     133

#ifdef __cplusplus
#include <windows.h>

// The record a command or reply carries in lParam; null for 0 and 1, which
// are flags (a failed request, a successful send), never records.
template <typename T>
inline T Main_RecordParam(LPARAM lParam)
{
    return lParam == 0 || lParam == 1 ? nullptr : reinterpret_cast<T>(lParam);
}

// Command 40473 (upload a file the user chooses): the owner is sent
// (Message, Param, reply body) once the file is up. With a non-zero high
// word of wParam the main window deletes the record afterwards.
struct MAINUPLOADRECORD {
    HWND Owner;
    UINT Message;
    WPARAM Param;
};

// Command 40426: a page opened in the browser signed in, with the sender's
// extra cookie text (or null).
struct MAINSIGNEDURLRECORD {
    const char* Url;
    const char* Extra;
};

// Command 40501: a picture file decoded for the sender, who owns the
// bitmap stored at Bitmap (null when the file could not be read).
struct MAINIMAGERECORD {
    const char* Path;
    HBITMAP* Bitmap;
};

// Command 40497: the URL is saved into the file at Path, and Command is
// posted to Owner with lParam 1 when it all arrived, else 0. Sent: the
// record is copied during the call.
struct MAINDOWNLOADRECORD {
    HWND Owner;
    UINT Command;
    char Url[300];
    char Path[260];
};
#endif

#endif
