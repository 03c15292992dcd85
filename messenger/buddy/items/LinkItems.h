// Links (web pages, mail addresses, files), RDF commands, information
// lines and clubs.
#pragma once

#include "TreeItem.h"

// A plain item with a fixed menu and default image.
class CFixedItem : public CTreeItem {
public:
    CFixedItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int menuId, int subMenu,
               int image);

    int GetMenuId() const override { return m_MenuId; }
    int GetSubMenuIndex() const override { return m_SubMenu; }
    int GetImage(int expanded) override { return GetIconIndex(expanded, m_Image); }

private:
    int m_MenuId;
    int m_SubMenu;
    int m_Image;
};

class CLinkItem : public CFixedItem {
public:
    CLinkItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CMailtoItem : public CFixedItem {
public:
    CMailtoItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CFileItem : public CFixedItem {
public:
    CFileItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CCommandItem : public CFixedItem {
public:
    CCommandItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

// Information lines of a club: schedule, members, creation.
enum { INFO_SCHEDULE = 18, INFO_MEMBERS = 19, INFO_CREATED = 20 };
class CInfoItem : public CFixedItem {
public:
    CInfoItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int image);
};

class CClubItem : public CFixedItem {
public:
    CClubItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane, int kind, int subMenu);
    int OnCommand(int command, RDF_Resource data) override;
};

class CClubJoinItem : public CClubItem {
public:
    CClubJoinItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

class CJoinedClubItem : public CClubItem {
public:
    CJoinedClubItem(RDF_Resource resource, HTREEITEM handle, CChannelPane* pane);
    int OnCommand(int command, RDF_Resource data) override;
};

// The club membership bodies, sent exactly as the club server reads them.
extern const char kClubJoinBody[];
extern const char kClubLeaveBody[];
