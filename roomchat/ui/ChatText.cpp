#include "ChatText.h"

#include "ChatApi.h"
#include "RoomChatIds.h"
#include "ServerMessages.h"
#include "SkinRes.h"

#include <cstdio>
#include <ctime>

void Chat_CopyText(int id, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    out[0] = '\0';
    LoadStringA(GetResourceHandle(), id, out, static_cast<int>(size));
}

int Room_MessageBox(HWND owner, int textId, int captionId, UINT type)
{
    char text[256];
    char caption[256];
    Chat_CopyText(textId, text, sizeof text);
    Chat_CopyText(captionId, caption, sizeof caption);
    return MessageBoxA(owner, text, caption, type);
}

const char* Chat_DefaultFace(void)
{
    static char face[LF_FACESIZE];
    if (!face[0])
        Chat_CopyText(IDS_CHAT_FONT_FACE, face, sizeof face);
    return face;
}

int Chat_AgeFromDate(const char* date)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    int year = now.wYear, month = now.wMonth, day = now.wDay;
    const size_t length = date ? strlen(date) : 0;
    auto number = [date](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = value * 10 + (date[i] >= '0' && date[i] <= '9' ? date[i] - '0' : 0);
        return value;
    };
    if (length >= 4)
        year = number(0, 4);
    if (length > 5)
        month = number(4, 2);
    if (length > 7)
        day = number(6, 2);
    if (lstrcmpiA(Chat_LoadText(IDS_CHAT_AGE_STYLE), "Korean") == 0)
        return now.wYear - year + 1;
    int age = now.wYear - year;
    if (now.wMonth < month || (now.wMonth == month && now.wDay < day))
        --age;
    return age;
}

int Room_ServerCodeToText(HWND owner, UINT message, int code)
{
    const int id = SRM_CodeText(code);
    if (!id)
        return 0;
    PostMessageA(owner, message, CHATNOTIFY_ERROR, id);
    return 1;
}
