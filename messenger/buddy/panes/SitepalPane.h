// The Sitepal pane: follows the pages the user's web browser shows (through
// UrlWatch.dll while its tab is shown), lists each visited site at the top
// of its tree with the other members on it, and shows the service's page
// about the site in an embedded browser below the tree.
#pragma once

#include "ChannelPane.h"
#include "UrlWatch.h"

#include <string>

class CSitepalPane : public CChannelPane {
public:
    CSitepalPane(HWND tabWindow, RDF_Resource channel, int tabIndex);
    ~CSitepalPane() override;

    int Open(RDF_Resource resource) override;
    int Show(int visible) override;
    int Refresh() override { return 1; }
    // The watcher's notices (WM_URLWATCHNOTIFY) and the pane's commands.
    int OnCommand(int id, LPARAM param) override;
    // Reloads the selected site.
    int RefreshSite();

    int GetWatchSlot() const { return m_WatchSlot; }
    const char* GetLastPageUrl() const { return m_LastPageUrl.c_str(); }
    HWND GetBrowserWindow() const { return m_Browser; }

private:
    HTREEITEM FindSite(const char* url);
    void DeleteSite(HTREEITEM site, bool itself);
    void OnPageShown(const char* url);
    void OnSiteLeft(const char* url, int hits);
    void ShowSitePage(const char* url);
    void RequestMembers(const char* url);

    std::string m_LastPageUrl;
    RDF_Resource m_Intro;
    int m_WatchSlot;
    HWND m_Browser;
};

// The pane the watcher's notices go to; null when there is none.
CSitepalPane* Sitepal_GetInstance(void);
// The watch the pane registers with, in place of UrlWatch.dll's (tests and
// pictures, which follow no browser).
void Sitepal_UseUrlWatch(REGISTERURLWATCHPROC registerProc, UNREGISTERURLWATCHPROC unregisterProc);

// Codes of the watcher's notices and the browser window's messages.
enum {
    kSitepalPageShown = 50068,
    kSitepalSiteLeft = 50069,
    kSitepalRefreshSite = 40414,
    kBrowserNavigate = WM_USER + 100,
    kBrowserShowStart = WM_USER + 103
};
