#include "ChatLoadText.h"

#include "SkinRes.h"

#include <windows.h>

const char* Chat_LoadText(int id)
{
    static char slots[3][256];
    static int next;
    char* slot = slots[next];
    next = (next + 1) % 3;
    slot[0] = '\0';
    LoadStringA(GetResourceHandle(), static_cast<UINT>(id), slot, sizeof slots[0]);
    return slot;
}
