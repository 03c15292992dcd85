#include "ItemRequest.h"

#include "LangResIds.h"
#include "MainState.h"
#include "ResString.h"
#include "TreeItem.h"

CItemRequest::CItemRequest(CTreeItem* item, int command)
    : CRdfRequest(nullptr, 0), m_Item(item), m_Command(command), m_NextOfItem(nullptr)
{
    SetRunReplyCommands(1);
    if (m_Item)
        m_Item->AttachRequest(this);
}

CItemRequest::~CItemRequest()
{
    ForgetItem();
}

void CItemRequest::ForgetItem()
{
    if (!m_Item)
        return;
    CTreeItem* item = m_Item;
    m_Item = nullptr;
    item->DetachRequest(this);
}

int CItemRequest::OnResource(LPARAM reply)
{
    CTreeItem* item = m_Item;
    if (!item)
        return 0;
    // The item may destroy itself on its reply; it then forgets this
    // request on its way out, and nothing here touches it again.
    return item->OnCommand(m_Command, reinterpret_cast<RDF_Resource>(reply));
}

int CItemRequest::OnError(int, const char*, const char* body, size_t)
{
    if (!m_Item)
        return 0;
    HWND main = Main_GetWindow();
    if (IsTransportFailure() && body && *body && GetMode() == kNetModeNormal && main)
        MessageBoxA(main, body, Util_GetResString(IDS_INFO_CAPTION, 1), MB_ICONERROR);
    // The box ran a message loop: the item may have gone meanwhile.
    return OnResource(0);
}
