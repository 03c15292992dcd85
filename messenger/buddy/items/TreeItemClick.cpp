// Clicks, double clicks, expanding and reloading of tree items.
#include "TreeFactory.h"
#include "TreeItem.h"

#include "PaneLink.h"
#include "rdflib.h"

namespace {

bool PropertyIs(RDF_Resource resource, const char* name, const char* value)
{
    const char* text = RDF_GetProperty(resource, name);
    return text && _stricmp(text, value) == 0;
}

bool HasTreeChild(HWND tree, HTREEITEM handle)
{
    return tree && handle && TreeView_GetChild(tree, handle);
}

}  // namespace

int CTreeItem::OnClick(NMHDR* notify)
{
    if (!notify || notify->hwndFrom != m_Tree || !m_Resource)
        return 0;
    if (PropertyIs(m_Resource, "Refresh", "Click")) {
        if (IsExpanded())
            Toggle();
        else
            Reload(1);
        return 1;
    }
    if (!HasChildren())
        return 1;
    if (IsExpanded()) {
        if (PropertyIs(m_Resource, "ExpandMode", "Always"))
            return 1;
        if (HasTreeChild(m_Tree, m_Handle))
            Toggle();
        else
            UpdateImage(0);
        return 1;
    }
    if (HasTreeChild(m_Tree, m_Handle)) {
        Toggle();
        return 0;
    }
    if (!RDF_HasRdfUrl(m_Resource))
        UpdateImage(1);
    else
        PopulateFromRdfUrl();
    return 1;
}

int CTreeItem::OnActivate(NMHDR* notify)
{
    if (!notify || notify->hwndFrom != m_Tree || !m_Resource)
        return 0;
    if (!HasChildren()) {
        OnCommand(40153, nullptr);
        return 1;
    }
    const bool treeChild = HasTreeChild(m_Tree, m_Handle);
    if (IsExpanded()) {
        if (!treeChild)
            UpdateImage(0);
        return 1;
    }
    if (PropertyIs(m_Resource, "Refresh", "Click"))
        Reload(1);
    else if (!treeChild && RDF_HasRdfUrl(m_Resource))
        PopulateFromRdfUrl();
    return 1;
}

int CTreeItem::Reload(int expand)
{
    const bool fetched = RDF_HasRdfUrl(m_Resource) != 0;
    if (m_Resource && m_Handle && (fetched || RDF_IsContainer(m_Resource))) {
        Tree_DeleteChildItems(m_Tree, m_Handle);
        if (fetched)
            RDF_RemoveChildren(m_Resource);
        PaneLink_Populate(m_Pane, m_Handle, m_Resource, 0, expand, TVI_LAST);
    }
    m_RefreshPending = 0;
    return 1;
}

void Tree_OnItemExpanded(const NMTREEVIEWA* notify)
{
    if (!notify)
        return;
    CTreeItem* item = Tree_ItemFromHandle(notify->hdr.hwndFrom, notify->itemNew.hItem);
    if (!item)
        return;
    switch (notify->action) {
    case TVE_COLLAPSE:
    case 0x8000:
        item->UpdateImage(0);
        break;
    case TVE_EXPAND:
        item->UpdateImage(1);
        break;
    case TVE_TOGGLE:
        item->UpdateImage(item->IsExpanded() ? 0 : 1);
        break;
    default:
        break;
    }
    if (notify->action == TVE_COLLAPSE && PropertyIs(item->GetResource(), "ExpandMode", "Always"))
        item->Expand(1);
}
