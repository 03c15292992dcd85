#include "RemoteIcon.h"

#include "AniImage.h"
#include "DrawingBlit.h"
#include "DrawingPalette.h"
#include "DrawingScope.h"
#include "MainState.h"
#include "NetRequest.h"
#include "PaneLink.h"
#include "ProgramFolders.h"
#include "SkinColors.h"
#include "TreeItem.h"

#include <algorithm>
#include <cstdio>
#include <list>

namespace {

const int kIconWidth = 20;
const int kIconHeight = 16;
const COLORREF kTreeBackground = 0xF9F9EC;
// Tree icons are a few hundred bytes; anything far larger is no icon.
size_t g_MaxBytes = 64 * 1024;

std::list<CRemoteIcon*>& Icons()
{
    static std::list<CRemoteIcon*> icons;
    return icons;
}

// A new empty file of a name no other download has: several icons may be
// fetched within one tick, so the name is never made of the time alone.
HANDLE CreateUniqueFile(std::string* path)
{
    static unsigned counter = 0;
    const char* folder = Util_GetTempFolder();
    CreateDirectoryA(folder, nullptr);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[MAX_PATH];
        snprintf(name, sizeof name, "%s\\icon%lu-%lu-%u.gif", folder, GetCurrentProcessId(), GetTickCount(),
                 ++counter);
        HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            *path = name;
            return file;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return INVALID_HANDLE_VALUE;
}

// The download of one icon, streamed into its own temporary file.
class CIconDownload : public CNetRequest {
public:
    explicit CIconDownload(CRemoteIcon* icon) : CNetRequest(nullptr, 1), m_Icon(icon), m_Written(0), m_TooLarge(false)
    {
        m_File = CreateUniqueFile(&m_Path);
    }

    ~CIconDownload() override
    {
        Close();
        if (!m_Path.empty())
            DeleteFileA(m_Path.c_str());
    }

    int OnData(const char* chunk, size_t length) override
    {
        if (m_File == INVALID_HANDLE_VALUE || m_TooLarge)
            return 1;
        if (m_Written + length > g_MaxBytes) {
            m_TooLarge = true;
            return 1;
        }
        DWORD written = 0;
        if (!WriteFile(m_File, chunk, static_cast<DWORD>(length), &written, nullptr) || written != length)
            m_TooLarge = true;
        m_Written += length;
        return 1;
    }

    int OnComplete(int ok, const char*, const char*, size_t) override
    {
        Close();
        const bool usable = ok && !m_TooLarge && !m_Path.empty() && m_Written > 0;
        m_Icon->OnFileReady(usable ? m_Path.c_str() : nullptr);
        return 1;
    }

private:
    void Close()
    {
        if (m_File != INVALID_HANDLE_VALUE)
            CloseHandle(m_File);
        m_File = INVALID_HANDLE_VALUE;
    }

    CRemoteIcon* m_Icon;
    HANDLE m_File;
    std::string m_Path;
    size_t m_Written;
    bool m_TooLarge;
};

}  // namespace

CRemoteIcon::CRemoteIcon(const char* url) : m_Url(url ? url : ""), m_Image(0)
{
    CIconDownload* download = new CIconDownload(this);
    download->SetUrl(m_Url.c_str());
    download->Send();
}

void CRemoteIcon::AddWaiting(CTreeItem* item)
{
    if (item)
        m_Waiting.insert(m_Waiting.begin(), item);
}

void CRemoteIcon::RemoveWaiting(CTreeItem* item)
{
    auto found = std::find(m_Waiting.begin(), m_Waiting.end(), item);
    if (found != m_Waiting.end())
        m_Waiting.erase(found);
}

void CRemoteIcon::OnFileReady(const char* path)
{
    if (!path)
        return;
    int index = -1;
    {
        CGifImage image;
        if (image.LoadFromFile(Main_GetWindow(), path, 0xFFFFFF, Util_GetPalette())) {
            if (HBITMAP frame = image.GetStripBitmap(0)) {
                HBITMAP picture =
                    Tree_MakeIconBitmap(frame, kTransparentKeyColor, Skin_GetTreeViewBkColor(kTreeBackground));
                HIMAGELIST images = PaneLink_GetTreeImageList();
                if (picture && images)
                    index = ImageList_Add(images, picture, nullptr);
                if (picture)
                    DeleteObject(picture);
            }
        }
    }
    DeleteFileA(path);
    if (index <= 0)
        return;
    m_Image = index;
    // A copy: an item's update may end up destroying items of the list.
    const std::vector<CTreeItem*> waiting = m_Waiting;
    for (CTreeItem* item : waiting)
        if (std::find(m_Waiting.begin(), m_Waiting.end(), item) != m_Waiting.end())
            item->SetImagePair(index, index);
}

CRemoteIcon* Tree_FindRemoteIcon(const char* url)
{
    if (!url || !*url)
        return nullptr;
    for (CRemoteIcon* icon : Icons())
        if (_stricmp(icon->GetUrl(), url) == 0)
            return icon;
    return nullptr;
}

CRemoteIcon* Tree_GetRemoteIcon(const char* url)
{
    if (!url || !*url)
        return nullptr;
    if (CRemoteIcon* icon = Tree_FindRemoteIcon(url))
        return icon;
    // Icons live for the run: downloads hold on to them until they end.
    CRemoteIcon* icon = new CRemoteIcon(url);
    Icons().push_front(icon);
    return icon;
}

HBITMAP Tree_MakeIconBitmap(HBITMAP source, COLORREF keyColor, COLORREF background)
{
    BITMAP info = {};
    if (!source || !GetObjectA(source, sizeof info, &info))
        return nullptr;
    CScreenDc screen;
    HBITMAP result = CreateCompatibleBitmap(screen.Get(), kIconWidth, kIconHeight);
    if (!result)
        return nullptr;
    CMemoryDc dc(screen.Get());
    {
        CSelectScope select(dc.Get(), result);
        Util_FillBox(dc.Get(), 0, 0, kIconWidth, kIconHeight, background);
        Util_TransparentBlt(dc.Get(), 0, 0, std::min<int>(info.bmWidth, kIconWidth),
                            std::min<int>(info.bmHeight, kIconHeight), source, 0, 0, keyColor, nullptr);
    }
    return result;
}

void Tree_SetRemoteIconMaxBytes(size_t bytes)
{
    g_MaxBytes = bytes;
}

size_t Tree_GetRemoteIconMaxBytes(void)
{
    return g_MaxBytes;
}
