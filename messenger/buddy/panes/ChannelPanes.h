// The pane factory and the small pane classes that only add buttons, a
// content source or commands to the base pane; the plug-in pane whose
// window comes from a library of the program folder.
#pragma once

#include "ChannelPane.h"

CChannelPane* CreateChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
CChannelPane* CreatePluginPane(HWND tabWindow, RDF_Resource channel, int tabIndex);

class CChannelDirPane : public CChannelPane {
public:
    CChannelDirPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    int Open(RDF_Resource resource) override;
    int Refresh() override;
    int OnCommand(int id, LPARAM param) override;
};

class CClubPane : public CChannelPane {
public:
    CClubPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    int Open(RDF_Resource resource) override;
    int GetMenuId() override;
    int GetSubMenuIndex() override;
    int OnCommand(int id, LPARAM param) override;
};

class CChatChannelPane : public CChannelPane {
public:
    CChatChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    int Open(RDF_Resource resource) override;
    int OnCommand(int id, LPARAM param) override;
};

class CLovePane : public CChannelPane {
public:
    CLovePane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    int Open(RDF_Resource resource) override;
    int OnCommand(int id, LPARAM param) override;
};

class CBulletinPane : public CChannelPane {
public:
    CBulletinPane(HWND tabWindow, RDF_Resource channel, int tabIndex) : CChannelPane(tabWindow, channel, tabIndex) {}
    int OnCommand(int id, LPARAM param) override;
};

class COfficePane : public CChannelPane {
public:
    COfficePane(HWND tabWindow, RDF_Resource channel, int tabIndex) : CChannelPane(tabWindow, channel, tabIndex) {}
};

class CPlainPane : public CChannelPane {
public:
    CPlainPane(HWND tabWindow, RDF_Resource channel, int tabIndex) : CChannelPane(tabWindow, channel, tabIndex) {}
};

class CPluginChannelPane : public CChannelPane {
public:
    CPluginChannelPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    ~CPluginChannelPane() override;
    int Open(RDF_Resource resource) override;
    int Refresh() override;
    int OnCommand(int id, LPARAM param) override;
    int Show(int visible) override;

    HWND GetChildWindow() const { return m_Child; }
    HMODULE GetLibrary() const { return m_Library; }

private:
    HWND m_Child;
    HMODULE m_Library;
};

// The path of a plug-in's module: a plain relative path that stays inside
// the program folder, joined to it; "" for an absolute path, a drive, a
// "..", a stream or an empty name.
std::string Plugin_ResolveModulePath(const char* programFolder, const char* relative);
