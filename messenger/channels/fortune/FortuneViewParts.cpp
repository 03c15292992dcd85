#include "FortuneViewParts.h"

#include "NetLib.h"
#include "RdfRequest.h"
#include "ServiceUrl.h"

#include <commctrl.h>

#include <new>
#include <string>

void FortuneList_SetColumn(HWND list, int index, const char* title, int width)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void FortuneList_InsertRow(HWND list, int row, const char* text, int image)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.pszText = const_cast<char*>(text);
    item.iImage = image < 0 ? I_IMAGENONE : image;
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void FortuneList_SetCell(HWND list, int row, int column, const char* text, int image)
{
    LVITEMA item = {};
    // A text cell asks for no picture, which would take the picture's room.
    item.mask = image < 0 ? LVIF_TEXT : LVIF_TEXT | LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    item.iImage = image < 0 ? I_IMAGENONE : image;
    SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

bool Fortune_AskProfile(HWND dialog, const char* id, WPARAM command)
{
    char url[kServiceUrlSize] = "";
    int method = SVCURL_GET;
    if (!id || !*id || !SvcUrl_GetUrl(url, sizeof url, 0x105, id, &method))
        return false;
    CRdfRequest* request = new (std::nothrow) CRdfRequest(url, 0);
    if (!request)
        return false;
    request->AddHeaderLine((std::string("TargetQPN:") + id).c_str());
    request->AddHeaderLine("MyFriend: 1");
    request->SetMethod(method == SVCURL_POST ? kNetPost : kNetGet);
    request->SetOwner(dialog, WM_COMMAND, command);
    request->Send();
    return true;
}
