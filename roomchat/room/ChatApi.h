// What RoomChat.dll offers its owner: the records the owner hands over, the
// exported functions, the notices the library sends back and the error codes.
// The owner binds the exports by name.
#pragma once

#include <winsock2.h>
#include <windows.h>

#if defined(ROOMCHAT_BUILD)
#define CHATAPI extern "C" __declspec(dllexport)
#else
#define CHATAPI extern "C" __declspec(dllimport)
#endif

// Create a room. Words that hold texts or handles are pointer-sized.
struct _CHAT_CS {
    int P2P;            // 1 hosted by this member, 0 by a chat server
    int IPType;         // 0 public address, else behind an address translator
    int Viewers;
    const char* ServId;
    const char* CatId;
    const char* RoomType;  // "public", "private", "secret", "onetoone"
    const char* Password;
    const char* Channel;
    const char* Title;
    const char* UserId;
    const char* Name;
    const char* Nick;
    const char* Birth;
    const char* Gender;
    const char* Zone;
    const char* Job;
    int Avatar;
    const char* Purpose;
    int Grade;
    int KVValue;
    int MaxMembers;
    int ViewMaxMembers;
    const char* Host;
    unsigned short Port;
    const char* InfoQueryUrl;
    HWND Owner;
    int OwnerMessage;
    HWND CreateDialog;
};

// Join a room.
struct _CHAT_JS {
    int P2P;
    int IPType;
    int Viewers;
    const char* ServId;
    const char* CatId;
    const char* Host;   // member-hosted: the host member's address
    unsigned short Port;
    const char* RoomId;
    const char* Channel;
    const char* Title;
    int MaxMembers;
    int ViewMaxMembers;
    const char* RoomType;
    const char* UserId;
    const char* Name;
    const char* Nick;
    const char* Birth;
    const char* Gender;
    const char* Zone;
    const char* Job;
    int Grade;
    const char* InfoQueryUrl;
    HWND Owner;
    int OwnerMessage;
};

// A memo.
struct _CHAT_MESSAGE {
    int Kind;
    const char* OwnNick;
    const char* ServId;
    const char* CatId;
    const char* UserId;
    const char* Nick;
    const char* FontFace;
    int Size;
    int Style;
    int Color;
    const char* Text;
};

// The channels of one service.
struct _CHANNELINFO {
    int Count;
    const char** CatIds;
    const char** Servers;
    int* Ports;
    const char** Channels;
    const char** Nicks;
    int* Grades;
};

// A room's stock-code search, in lParam of the owner commands
// CHAT_COMMAND_STOCKSEARCH and CHAT_COMMAND_STOCKLOOKUP. The room keeps the
// record for the life of the process, since the owner's search dialog may
// hold it longer than the room lives: Window is null once the room or its
// stock list is gone, and the owner then answers nobody.
struct Stock_SearchStruct {
    HWND Window;       // the room (search) or the room's stock list (lookup)
    UINT_PTR Message;  // search: the answer's message and wParam
    WPARAM WParam;
    LONG_PTR Unused;
    // Lookup: the search text. Search: the owner puts the chosen stock's name
    // (100 bytes) and code (20 bytes) here in buffers made with LocalAlloc;
    // the room frees them with LocalFree when it has read the answer.
    char* Text;
    char* Code;
};

// wParam of the owner's message (WM_PPCHAT in the messenger).
enum CHATNOTIFY {
    CHATNOTIFY_SENDMESSAGE = 1504,
    CHATNOTIFY_ONETOONE = 1505,
    CHATNOTIFY_PROFILE = 1506,
    CHATNOTIFY_ADDBUDDY = 1507,
    CHATNOTIFY_SENDFILE = 1508,
    CHATNOTIFY_INVITE = 1509,
    CHATNOTIFY_COMPAT = 1514,         // the member's chart with the user
    CHATNOTIFY_ERROR = 1515,          // lParam: a numbered text
    CHATNOTIFY_MEMO = 1516,
    CHATNOTIFY_OPTIONS = 1517,
    CHATNOTIFY_SEARCH = 1518,
    CHATNOTIFY_CHANNELLIST = 1519,
    CHATNOTIFY_CREATEDIALOG = 1521,
    CHATNOTIFY_AVATAR = 1522,
    CHATNOTIFY_AVATARPLACE = 1523,
    CHATNOTIFY_AVATARSEL = 1524,
    CHATNOTIFY_AVATARFREE = 1525,
    CHATNOTIFY_CHARTSAME = 1526,
    CHATNOTIFY_CHARTOTHER = 1527,
    CHATNOTIFY_SPAM = 1528,
    CHATNOTIFY_AVATARLIST = 1530,
    CHATNOTIFY_MAIL = 1531,
    CHATNOTIFY_PRIVATEOPENED = 1532,  // lParam 0 one-to-one, 1 secret
    CHATNOTIFY_PRIVATECLOSED = 1533,
    CHATNOTIFY_MACROOPTIONS = 1534,
    CHATNOTIFY_ROOMCHANNEL = 1535
};

// WM_COMMAND ids the library sends its owner window.
// A memo arrived or could not be delivered; lParam: a _CHAT_MESSAGE.
const WPARAM CHAT_COMMAND_MEMO = 40549;
// Open the stock-code search for a room (posted); the owner answers the
// record's window with the record's message and wParam, lParam the record.
const WPARAM CHAT_COMMAND_STOCKSEARCH = 40502;
// Fill the list (control 6062) of the record's window with the stocks found
// for the record's text: name, then code (posted).
const WPARAM CHAT_COMMAND_STOCKLOOKUP = 40508;

// wParam to a room's create dialog (with the owner's message number).
const WPARAM CHAT_CREATED_SERVER = 1;
const WPARAM CHAT_CREATED_MEMBER = 2;

// Results of the exports.
enum ChatResult {
    CHAT_OK = 1,
    CHAT_ENOINSTANCE = -1,
    CHAT_EEVENTWINDOW = -2,
    CHAT_ENOMEMORY = -3,
    CHAT_EBADRECORD = -5,
    CHAT_EWINDOW = -7,
    CHAT_ESERVER = -8,
    CHAT_EADDRESS = -9,
    CHAT_ECLIENT = -10,
    CHAT_EOPEN = -12,
    CHAT_EWAITEXISTS = -13,
    CHAT_EWAITWINDOW = -14,
    CHAT_ENOMEMOROOM = -16,
    // A caller buffer too small for the whole result (the size-checked forms).
    CHAT_ESMALLBUFFER = -17
};

CHATAPI int Chat_CreateRoom(const _CHAT_CS* record, HWND owner, HWND* roomWindow);
CHATAPI int Chat_JoinRoom(const _CHAT_JS* record, HWND owner, HWND* roomWindow);
CHATAPI int Chat_DestroyAllRoom(int wParam);
// Copies the whole invitation URL; the caller's buffer must hold it. Prefer
// Chat_GetInviteURLEx, which takes the buffer's size.
CHATAPI void Chat_GetInviteURL(HWND roomWindow, char* url);
// 1 copied; 0 not a room window; CHAT_ESMALLBUFFER when url (size bytes)
// cannot hold it with its NUL (url then holds the empty text).
CHATAPI int Chat_GetInviteURLEx(HWND roomWindow, char* url, int size);
CHATAPI int Chat_GetPPCPAddress(const char* ppcp, char* host, unsigned short* port);
// As Chat_GetPPCPAddress; a host longer than size - 1 gives CHAT_ESMALLBUFFER.
CHATAPI int Chat_GetPPCPAddressEx(const char* ppcp, char* host, int size, unsigned short* port);
CHATAPI int Chat_GetPPCPValueByKey(const char* ppcp, const char* key, char* value, int size);
CHATAPI int Chat_SetLocalHostAddress(const char* address);
// The waiting room (the lobby of a chat channel), one per process.
CHATAPI int Chat_InitWaitingRoom(HWND owner, int ownerMessage, const char* userId, const char* name,
                                 const char* birth, const char* gender, const char* zone, const char* job,
                                 int ipType);
CHATAPI int Chat_OpenWaitingRoom(const char* server, int port, const char* servId, const char* catId,
                                 const char* channel, const char* nick, const char* listUrl, int grade,
                                 int stored, int fromRoom);
CHATAPI int Chat_CloseWaitingRoom(void);
CHATAPI int Chat_FinishWaitingRoom(int alsoSkin);
CHATAPI int Chat_CheckWaitingRoomInitialized(void);
CHATAPI void Chat_SetChannelInfo(const _CHANNELINFO* info);
CHATAPI void Chat_SetChannelAddr(const _CHANNELINFO* info, HWND roomWindow);

// A memo through the first open room on a chat server of the record's
// service, else through the waiting room when it shows that service: 1
// sent, CHAT_ENOMEMOROOM when there is neither, the record names no service
// and category, or the memo cannot be sent.
CHATAPI int Chat_SendMessage(const _CHAT_MESSAGE* memo);

// The longest room password, for creating a room, changing it and joining.
const int CHAT_PASSWORD_MAX = 255;
