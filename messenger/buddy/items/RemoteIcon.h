// Icons named by URL in an item's "Icon": each distinct URL is fetched once
// per run, made into a 20 by 16 picture over the tree background and added
// to the shared tree image list; every item that shows it switches to it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

class CTreeItem;

class CRemoteIcon {
public:
    // Starts the download.
    explicit CRemoteIcon(const char* url);
    CRemoteIcon(const CRemoteIcon&) = delete;
    CRemoteIcon& operator=(const CRemoteIcon&) = delete;

    // The image index once the picture is in the image list, else the default.
    int GetImage(int defaultImage) const { return m_Image ? m_Image : defaultImage; }
    void AddWaiting(CTreeItem* item);
    void RemoveWaiting(CTreeItem* item);
    // Loads the downloaded file (null: the download failed), deletes it and
    // switches the waiting items. The picture is kept even when no item
    // waits any more, so later items show it.
    void OnFileReady(const char* path);

    const char* GetUrl() const { return m_Url.c_str(); }
    size_t GetWaitingCount() const { return m_Waiting.size(); }

private:
    std::vector<CTreeItem*> m_Waiting;
    std::string m_Url;
    int m_Image;
};

// Null for a null or empty URL; the icon of the URL (compared case-blind),
// made and its download started when there is none yet.
CRemoteIcon* Tree_GetRemoteIcon(const char* url);
CRemoteIcon* Tree_FindRemoteIcon(const char* url);

// The 20 by 16 item picture: the source at the top-left corner over the
// background, its key-colour pixels showing the background. The caller
// owns the result.
HBITMAP Tree_MakeIconBitmap(HBITMAP source, COLORREF keyColor, COLORREF background);

// Downloads larger than this are dropped; a setting for tests.
void Tree_SetRemoteIconMaxBytes(size_t bytes);
size_t Tree_GetRemoteIconMaxBytes(void);
