// Rows: kind (Style), CmdID, RscID or colour, PosType, Pos, ViewMode. Texts
// are written in when a table is handed out (SkinBuiltin.cpp).
#include "SkinBuiltin.h"

#define ROW(kind, cmd, rsc, posType, l, t, r, b, view) \
    {cmd, kind, rsc, "", "", posType, {l, t, r, b}, nullptr, nullptr, view}
#define LITERAL_ROW(kind, cmd, rsc, str, posType, l, t, r, b, view) \
    {cmd, kind, rsc, "", str, posType, {l, t, r, b}, nullptr, nullptr, view}
#define COUNT(table) static_cast<int>(sizeof(table) / sizeof((table)[0]))

namespace {

// Bitmap rows of other editions carry 1 in the high 16 bits of Style.
const int kWideBitmap = 0x10001;
const int kWideTile = 0x10002;
const int kBlack = 0x000000;
const int kWhite = 0xFFFFFF;
const int kInactiveTitle = 0x636463;

SkinItem g_MainOwn[] = {
    ROW(1, -1, 3396, "XYXY", 0, 0, 34, 29, 1),
    ROW(2, -1, 3398, "XYRY", 34, 0, 25, 29, 1),
    ROW(2, -1, 3399, "RYCY", 25, 0, 0, 29, 1),
    ROW(2, -1, 3400, "CYRY", 0, 0, 75, 29, 1),
    ROW(2, -1, 3401, "RYXY", 75, 0, -39, 29, 1),
    ROW(1, -1, 3402, "XYWY", -39, 0, 40, 29, 1),
    ROW(1, -1, 3420, "XYXY", 0, 0, 34, 29, 2),
    ROW(1, -1, 3421, "XYWY", -39, 0, 40, 29, 2),
    ROW(2, -1, 3422, "XYXY", 34, 0, -39, 29, 2),
    ROW(256, 40136, 3458, "XYWH", -47, 8, 16, 16, 0),
    ROW(256, 40006, 3459, "XYWH", -29, 8, 15, 16, 0),
    ROW(52, -1, kBlack, "XYXY", 40, 11, 100, 27, 1),
    ROW(2, -1, 3425, "XYXY", 0, 29, 12, -1, 0),
    ROW(2, -1, 3426, "XYWY", -11, 29, 12, -1, 0),
    ROW(1, -1, 3427, "XYXH", 0, -32, 12, 33, 0),
    ROW(2, -1, 3428, "XYXH", 12, -32, -11, 33, 0),
    ROW(1, -1, 3429, "XYWH", -11, -32, 12, 33, 0),
    ROW(512, 40373, 0, "CYCH", -87, 40, -62, 16, 0),
    ROW(1, -1, 3430, "CYCH", -57, 42, -55, 15, 0),
    ROW(512, 40374, 0, "CYCH", -50, 40, -25, 16, 0),
    ROW(1, -1, 3430, "CYCH", -20, 42, -18, 15, 0),
    ROW(512, 40421, 0, "CYCH", -13, 40, 12, 16, 0),
    ROW(1, -1, 3430, "CYCH", 17, 42, 19, 15, 0),
    ROW(512, 40375, 0, "CYCH", 24, 40, 49, 16, 0),
    ROW(1, -1, 3430, "CYCH", 54, 42, 56, 15, 0),
    ROW(256, 50070, 3431, "CYCH", 61, 40, 86, 16, 0),
    ROW(2, -1, 3432, "XYXH", 21, 59, -21, 2, 0),
    ROW(41, 40368, 0, "XYXY", 21, 68, -21, -115, 0),
    ROW(256, 40476, 3454, "XYXY", 21, -110, 44, -88, 0),
    ROW(41, 40370, 0, "XYXY", 49, -110, -50, -88, 0),
    ROW(256, 40372, 3436, "XYXY", -45, -110, -21, -88, 0),
    ROW(41, 40102, 0, "XYXH", 21, -83, -21, 42, 0),
    ROW(12, -1, 0, "XYXH", 12, -27, -138, 18, 0),
    ROW(512, 40427, 0, "XYXH", 15, -26, -148, 16, 0),
    ROW(12, -1, 0, "XYWH", -134, -27, 20, 18, 0),
    ROW(256, 40111, 3006, "XYWH", -132, -26, 15, 16, 0),
    ROW(256, 40392, 3433, "XYWH", -72, -24, 16, 16, 0),
    ROW(1, -1, 3430, "XYXH", -55, -24, -53, 15, 0),
    ROW(256, 40007, 3434, "XYWH", -48, -24, 16, 16, 0),
    ROW(1, -1, 3430, "XYXH", -31, -24, -29, 15, 0),
    ROW(256, 40055, 3435, "XYWH", -24, -24, 16, 16, 0),
    ROW(52, -1, kInactiveTitle, "XYXY", 40, 11, 100, 27, 2),
};

const SkinTextFill g_MainOwnTexts[] = {
    {9, SKIN_TEXT_RESOURCE, 6134}, {10, SKIN_TEXT_RESOURCE, 1104}, {11, SKIN_TEXT_TITLE, 0},
    {17, SKIN_TEXT_RESOURCE, 6140}, {19, SKIN_TEXT_RESOURCE, 441}, {21, SKIN_TEXT_RESOURCE, 6141},
    {23, SKIN_TEXT_RESOURCE, 6142}, {25, SKIN_TEXT_RESOURCE, 6159}, {29, SKIN_TEXT_SEARCH_TITLE, 0},
    {30, SKIN_TEXT_SEARCH_TITLE, 0}, {35, SKIN_TEXT_RESOURCE, 376}, {36, SKIN_TEXT_RESOURCE, 6143},
    {38, SKIN_TEXT_RESOURCE, 6144}, {40, SKIN_TEXT_RESOURCE, 6145}, {41, SKIN_TEXT_TITLE, 0},
};

// Rows 11 to 17 (0-based) are the tab buttons and their separators.
const int kOtherTabFirstRow = 11;

SkinItem g_MainOther[] = {
    ROW(kWideBitmap, -1, 3148, "XYXY", 0, 0, 30, 21, 0),
    ROW(kWideTile, -1, 3142, "XYXY", 30, 0, -49, 21, 0),
    ROW(kWideBitmap, -1, 3140, "XYWY", -49, 0, 50, 21, 0),
    ROW(52, -1, kWhite, "XYWY", 38, 6, 100, 20, 0),
    ROW(256, 40006, 3147, "XYWH", -17, 4, 14, 14, 0),
    ROW(256, 40136, 3143, "XYWH", -33, 4, 14, 14, 0),
    ROW(kWideTile, -1, 3145, "XYXY", 0, 21, 4, -1, 0),
    ROW(kWideTile, -1, 3146, "XYWY", -4, 21, 5, -1, 0),
    ROW(kWideTile, -1, 3149, "XYXH", 0, -4, -1, 5, 0),
    ROW(kWideBitmap, -1, 3144, "XYWH", 0, -4, 4, 5, 0),
    ROW(kWideBitmap, -1, 3141, "XYWH", -4, -4, 5, 5, 0),
    ROW(512, 40373, 0, "XYXH", 13, 26, 43, 16, 0),
    ROW(12, -1, 0, "XYXH", 46, 29, 48, 10, 0),
    ROW(512, 40374, 0, "XYXH", 51, 26, 81, 16, 0),
    ROW(12, -1, 0, "XYXH", 84, 29, 86, 10, 0),
    ROW(512, 40421, 0, "XYXH", 89, 26, 119, 16, 0),
    ROW(12, -1, 0, "XYXH", 122, 29, 124, 10, 0),
    ROW(512, 40375, 0, "XYXH", 127, 26, 157, 16, 0),
    LITERAL_ROW(41, 40368, 0, "Channel", "XYXY", 4, 46, -4, -95, 0),
    ROW(41, 40370, 0, "XYXY", 6, -91, -30, -71, 0),
    ROW(256, 40372, 3230, "XYXY", -27, -91, -6, -71, 0),
    LITERAL_ROW(41, 40102, 0, "Banner", "XYXH", 6, -66, -6, 40, 0),
    ROW(12, -1, 0, "XYXH", 5, -67, -5, 42, 0),
    ROW(12, -1, 0, "XYXH", 4, -68, -4, 44, 0),
    ROW(256, 40111, 3006, "XYWH", 6, -23, 16, 16, 0),
    ROW(12, -1, 0, "XYWH", 26, -24, 2, 18, 0),
    ROW(256, 40392, 3076, "XYWH", -60, -23, 16, 16, 0),
    ROW(256, 40007, 3074, "XYWH", -42, -23, 16, 16, 0),
    ROW(256, 40055, 3094, "XYWH", -24, -23, 16, 16, 0),
    ROW(512, 40427, 0, "XYXH", 32, -23, -66, 16, 0),
};

const SkinTextFill g_MainOtherTexts[] = {
    {3, SKIN_TEXT_TITLE, 0}, {4, SKIN_TEXT_RESOURCE, 1104}, {5, SKIN_TEXT_RESOURCE, 6134},
    {11, SKIN_TEXT_RESOURCE, 6140}, {13, SKIN_TEXT_RESOURCE, 441}, {15, SKIN_TEXT_RESOURCE, 6141},
    {17, SKIN_TEXT_RESOURCE, 6142}, {20, SKIN_TEXT_SEARCH_TITLE, 0}, {24, SKIN_TEXT_RESOURCE, 376},
    {26, SKIN_TEXT_RESOURCE, 6143}, {27, SKIN_TEXT_RESOURCE, 6144}, {28, SKIN_TEXT_RESOURCE, 6145},
};

// Japanese tab texts are longer.
const SkinItem g_JapaneseTabs[] = {
    ROW(512, 40373, 0, "XYXH", 13, 26, 48, 16, 0),
    ROW(12, -1, 0, "XYXH", 52, 29, 54, 10, 0),
    ROW(512, 40374, 0, "XYXH", 57, 26, 88, 16, 0),
    ROW(12, -1, 0, "XYXH", 90, 29, 92, 10, 0),
    ROW(512, 40421, 0, "XYXH", 95, 26, 144, 16, 0),
    ROW(12, -1, 0, "XYXH", 145, 29, 147, 10, 0),
    ROW(512, 40375, 0, "XYXH", 149, 26, 174, 16, 0),
};

// The dialog's own controls are first moved out of sight; later rows bring
// back those the skin shows.
SkinItem g_LoginOwn[] = {
    ROW(51, -1, 0xD7E3E7, "XYWY", 0, 0, 206, 163, 0),
    ROW(41, 1283, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1007, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1314, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1315, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1088, 0, "XYWH", 171, 79, 0, 0, 0),
    ROW(41, 1008, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1006, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 2, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1004, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1001, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1002, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1003, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(1, -1, 3396, "XYXY", 0, 0, 34, 29, 0),
    ROW(2, -1, 3398, "XYRY", 34, 0, 25, 29, 0),
    ROW(2, -1, 3399, "RYCY", 25, 0, 0, 29, 0),
    ROW(2, -1, 3400, "CYRY", 0, 0, 75, 29, 0),
    ROW(2, -1, 3401, "RYXY", 75, 0, 166, 29, 0),
    ROW(1, -1, 3402, "XYXY", 166, 0, 206, 29, 0),
    ROW(52, -1, kBlack, "XYXY", 40, 11, 100, 27, 0),
    ROW(51, -1, 0x97A0A3, "XYWY", 0, 163, 206, 192, 0),
    ROW(256, 2, 3403, "XYWH", 185, 9, 13, 12, 1),
    ROW(1, -1, 3404, "XYXY", 0, 29, 23, 165, 0),
    ROW(1, -1, 3405, "XYXY", 183, 29, 206, 165, 0),
    ROW(1, -1, 3406, "XYXY", 23, 29, 183, 45, 0),
    ROW(1, -1, 3407, "XYWH", 0, 165, 23, 20, 0),
    ROW(1, -1, 3408, "XYWH", 23, 165, 42, 20, 0),
    ROW(1, -1, 3409, "XYWH", 164, 165, 183, 20, 0),
    ROW(1, -1, 3410, "XYWH", 183, 165, 206, 20, 0),
    ROW(1, -1, 3411, "XYWH", 0, 185, 206, 6, 0),
    ROW(1, -1, 3412, "XYXY", 34, 60, 83, 80, 0),
    ROW(1, -1, 3413, "XYXY", 34, 84, 83, 104, 0),
    ROW(41, 1001, 0, "XYXY", 88, 60, 145, 80, 0),
    ROW(256, 1088, 3414, "XYXY", 150, 59, 171, 79, 0),
    ROW(41, 1002, 0, "XYXY", 88, 84, 171, 104, 0),
    ROW(1, -1, 3415, "XYXY", 34, 112, 171, 114, 0),
    ROW(41, 1003, 0, "XYXY", 88, 122, 192, 137, 0),
    ROW(41, 1004, 0, "XYXY", 88, 141, 192, 156, 0),
    ROW(256, 1008, 3416, "XYXY", 42, 165, 73, 185, 0),
    ROW(256, 1006, 3417, "XYXY", 73, 165, 104, 185, 0),
    ROW(256, 1, 3418, "XYXY", 104, 165, 135, 185, 0),
    ROW(256, 2, 3419, "XYXY", 135, 165, 164, 185, 0),
    ROW(1, -1, 3455, "XYWH", 23, 163, 160, 2, 0),
};

const SkinTextFill g_LoginOwnTexts[] = {{20, SKIN_TEXT_LOGIN_TITLE, 0}};

SkinItem g_LoginOther[] = {
    ROW(kWideBitmap, -1, 3159, "XYXY", 0, 0, 30, 21, 0),
    ROW(kWideTile, -1, 3160, "XYXY", 30, 0, -49, 21, 0),
    ROW(kWideBitmap, -1, 3161, "XYWY", -49, 0, 50, 21, 0),
    ROW(52, -1, kWhite, "XYWY", 38, 6, 100, 20, 0),
    ROW(256, 2, 3147, "XYWH", -17, 4, 14, 14, 0),
    ROW(kWideTile, -1, 3145, "XYXY", 0, 21, 4, -1, 0),
    ROW(kWideTile, -1, 3146, "XYWY", -4, 21, 5, -1, 0),
    ROW(kWideTile, -1, 3149, "XYXH", 0, -4, -1, 5, 0),
    ROW(kWideBitmap, -1, 3144, "XYWH", 0, -4, 4, 5, 0),
    ROW(kWideBitmap, -1, 3158, "XYWH", -4, -4, 5, 5, 0),
};

const SkinTextFill g_LoginOtherTexts[] = {{3, SKIN_TEXT_LOGIN_TITLE, 0}, {4, SKIN_TEXT_RESOURCE, 1104}};

// The own login layout without the rows of the password, remember and
// option controls, the out-of-sight rows of OK and Cancel, and bitmap 3415.
SkinItem g_AuthCheck[] = {
    ROW(51, -1, 0xD7E3E7, "XYWY", 0, 0, 206, 163, 0),
    ROW(41, 1283, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1088, 0, "XYWH", 171, 79, 0, 0, 0),
    ROW(41, 1001, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(41, 1002, 0, "XYWH", 300, 0, 10, 10, 0),
    ROW(1, -1, 3396, "XYXY", 0, 0, 34, 29, 0),
    ROW(2, -1, 3398, "XYRY", 34, 0, 25, 29, 0),
    ROW(2, -1, 3399, "RYCY", 25, 0, 0, 29, 0),
    ROW(2, -1, 3400, "CYRY", 0, 0, 75, 29, 0),
    ROW(2, -1, 3401, "RYXY", 75, 0, 166, 29, 0),
    ROW(1, -1, 3402, "XYXY", 166, 0, 206, 29, 0),
    ROW(52, -1, kBlack, "XYXY", 40, 11, 100, 27, 0),
    ROW(51, -1, 0x97A0A3, "XYWY", 0, 163, 206, 192, 0),
    ROW(256, 2, 3403, "XYWH", 185, 9, 13, 12, 1),
    ROW(1, -1, 3404, "XYXY", 0, 29, 23, 165, 0),
    ROW(1, -1, 3405, "XYXY", 183, 29, 206, 165, 0),
    ROW(1, -1, 3406, "XYXY", 23, 29, 183, 45, 0),
    ROW(1, -1, 3407, "XYWH", 0, 165, 23, 20, 0),
    ROW(1, -1, 3408, "XYWH", 23, 165, 42, 20, 0),
    ROW(1, -1, 3409, "XYWH", 164, 165, 183, 20, 0),
    ROW(1, -1, 3410, "XYWH", 183, 165, 206, 20, 0),
    ROW(1, -1, 3411, "XYWH", 0, 185, 206, 6, 0),
    ROW(1, -1, 3412, "XYXY", 34, 60, 83, 80, 0),
    ROW(1, -1, 3413, "XYXY", 34, 84, 83, 104, 0),
    ROW(41, 1001, 0, "XYXY", 88, 60, 145, 80, 0),
    ROW(256, 1088, 3414, "XYXY", 150, 59, 171, 79, 0),
    ROW(41, 1002, 0, "XYXY", 88, 84, 171, 104, 0),
    ROW(256, 1, 3418, "XYXY", 104, 165, 135, 185, 0),
    ROW(256, 2, 3419, "XYXY", 135, 165, 164, 185, 0),
    ROW(1, -1, 3455, "XYWH", 23, 163, 160, 2, 0),
};

const SkinTextFill g_AuthCheckTexts[] = {{11, SKIN_TEXT_TITLE, 0}};

SkinItem g_TickerOwn[] = {
    ROW(256, 40465, 3456, "XYWH", 2, 2, 79, 25, 0),
    ROW(41, 40370, 0, "XYXY", 112, 4, 236, -2, 0),
    ROW(256, 40372, 3436, "XYXY", 237, 3, 261, -1, 0),
    LITERAL_ROW(41, 40335, 0, "RereriDirodi", "XYXY", 266, 4, -30, -2, 0),
    ROW(12, -1, 0, "XYXY", 266, 4, -30, -2, 0),
    ROW(256, 40006, 3457, "XYWH", -25, 4, 18, 18, 0),
    ROW(256, 40476, 3454, "XYXY", 85, 3, 109, -1, 0),
};

SkinItem g_TickerOther[] = {
    ROW(256, 40465, 3052, "XYWH", 2, 2, 79, 25, 0),
    ROW(41, 40370, 0, "XYXY", 86, 4, 236, -2, 0),
    ROW(256, 40372, 3230, "XYXY", 238, 4, 261, -2, 0),
    LITERAL_ROW(41, 40335, 0, "RereriDirodi", "XYXY", 266, 4, -30, -2, 0),
    ROW(12, -1, 0, "XYXY", 266, 4, -30, -2, 0),
    ROW(256, 40006, 3010, "XYWH", -25, 4, 18, 18, 0),
};

const SkinTextFill g_TickerTexts[] = {{2, SKIN_TEXT_RESOURCE, 6190}, {5, SKIN_TEXT_RESOURCE, 1104}};

SkinItem g_Dialog1Own[] = {
    ROW(kWideBitmap, -1, 3437, "XYWH", 0, 0, 40, 22, 1),
    ROW(kWideTile, -1, 3438, "XYXH", 40, 0, -25, 22, 1),
    ROW(kWideBitmap, -1, 3439, "XYWY", -42, 0, 43, 22, 1),
    ROW(kWideBitmap, -1, 3441, "XYWH", 0, 0, 40, 22, 2),
    ROW(kWideTile, -1, 3442, "XYXH", 40, 0, -25, 22, 2),
    ROW(kWideBitmap, -1, 3444, "XYWY", -42, 0, 43, 22, 2),
};

SkinItem g_Dialog2Own[] = {
    ROW(kWideBitmap, -1, 3437, "XYWH", 0, 0, 40, 22, 1),
    ROW(kWideTile, -1, 3438, "XYXH", 40, 0, -22, 22, 1),
    ROW(kWideBitmap, -1, 3439, "XYWY", -42, 0, 43, 22, 1),
    ROW(kWideBitmap, -1, 3441, "XYWH", 0, 0, 40, 22, 2),
    ROW(kWideTile, -1, 3442, "XYXH", 40, 0, -22, 22, 2),
    ROW(kWideBitmap, -1, 3444, "XYWY", -42, 0, 43, 22, 2),
};

SkinItem g_Dialog1Other[] = {
    ROW(kWideBitmap, -1, 3159, "XYWH", 0, 0, 40, 21, 0),
    ROW(kWideTile, -1, 3160, "XYXH", 40, 0, -50, 21, 0),
    ROW(kWideBitmap, -1, 3161, "XYWH", -50, 0, 50, 21, 0),
};

SkinItem g_Dialog2Other[] = {
    ROW(kWideBitmap, -1, 3148, "XYWH", 0, 0, 40, 21, 0),
    ROW(kWideTile, -1, 3142, "XYXH", 40, 0, -49, 21, 0),
    ROW(kWideBitmap, -1, 3140, "XYWH", -49, 0, 50, 21, 0),
};

#define TABLE(rows, texts) {rows, COUNT(rows), texts, COUNT(texts)}
#define PLAIN_TABLE(rows) {rows, COUNT(rows), nullptr, 0}

// By kind index, own edition first.
const SkinBuiltinTable g_Tables[SKIN_INDEX_COUNT][2] = {
    {TABLE(g_MainOwn, g_MainOwnTexts), TABLE(g_MainOther, g_MainOtherTexts)},
    {TABLE(g_LoginOwn, g_LoginOwnTexts), TABLE(g_LoginOther, g_LoginOtherTexts)},
    {TABLE(g_AuthCheck, g_AuthCheckTexts), TABLE(g_AuthCheck, g_AuthCheckTexts)},
    {TABLE(g_TickerOwn, g_TickerTexts), TABLE(g_TickerOther, g_TickerTexts)},
    {PLAIN_TABLE(g_Dialog1Own), PLAIN_TABLE(g_Dialog1Other)},
    {PLAIN_TABLE(g_Dialog2Own), PLAIN_TABLE(g_Dialog2Other)},
};

} // namespace

const SkinBuiltinTable* Skin_GetBuiltinTable(int kindIndex, int ownEdition)
{
    if (kindIndex < 0 || kindIndex >= SKIN_INDEX_COUNT)
        return nullptr;
    return &g_Tables[kindIndex][ownEdition ? 0 : 1];
}

const SkinItem* Skin_GetJapaneseTabRows(int* count, int* firstRow)
{
    *count = COUNT(g_JapaneseTabs);
    *firstRow = kOtherTabFirstRow;
    return g_JapaneseTabs;
}

int Skin_IsBuiltinLayout(const SkinItem* items)
{
    for (const auto& kind : g_Tables)
        for (const SkinBuiltinTable& table : kind)
            if (items == table.Rows)
                return 1;
    return 0;
}
