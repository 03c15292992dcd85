#include "ChatImageText.h"

#include "ChatImageCatalog.h"
#include "ProgramFolders.h"

#include <ole2.h>
#include <richole.h>

#include <cstdio>
#include <vector>

namespace {

template <typename T>
void Release(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

void InsertPlain(HWND richEdit, const std::string& text, const PARAFORMAT2* paragraph,
                 const CHARFORMAT2A* character)
{
    if (paragraph)
        SendMessageA(richEdit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(paragraph));
    if (character)
        SendMessageA(richEdit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(character));
    SendMessageA(richEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// A static picture object holding the bitmap in its cache, as a data
// object would give it: no clipboard in between.
bool InsertBitmap(HWND richEdit, HBITMAP bitmap)
{
    // COM for the UI thread, once; a thread that has it already keeps it.
    static const HRESULT ole = OleInitialize(nullptr);
    (void)ole;
    IRichEditOle* richOle = nullptr;
    if (!SendMessageA(richEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&richOle)) || !richOle)
        return false;
    bool inserted = false;
    ILockBytes* bytes = nullptr;
    IStorage* storage = nullptr;
    IOleClientSite* site = nullptr;
    IOleObject* object = nullptr;
    IOleCache* cache = nullptr;
    IDataObject* data = nullptr;
    FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM medium{};
    medium.tymed = TYMED_GDI;
    medium.hBitmap = bitmap;
    DWORD connection = 0;
    if (SUCCEEDED(CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes)) &&
        SUCCEEDED(StgCreateDocfileOnILockBytes(bytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0,
                                               &storage)) &&
        SUCCEEDED(richOle->GetClientSite(&site)) &&
        SUCCEEDED(OleCreateDefaultHandler(CLSID_NULL, nullptr, IID_IOleObject, reinterpret_cast<void**>(&object))) &&
        SUCCEEDED(object->QueryInterface(IID_IOleCache, reinterpret_cast<void**>(&cache))) &&
        SUCCEEDED(cache->Cache(&format, 0, &connection)) &&
        SUCCEEDED(object->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data))) &&
        // The cache takes the bitmap over (release flag set).
        SUCCEEDED(data->SetData(&format, &medium, TRUE))) {
        bitmap = nullptr;
        object->SetClientSite(site);
        OleSetContainedObject(object, TRUE);
        BITMAP size{};
        GetObjectA(medium.hBitmap, sizeof size, &size);
        REOBJECT record{};
        record.cbStruct = sizeof record;
        record.cp = REO_CP_SELECTION;
        record.clsid = CLSID_NULL;
        record.poleobj = object;
        record.pstg = storage;
        record.polesite = site;
        record.dvaspect = DVASPECT_CONTENT;
        record.dwFlags = REO_BELOWBASELINE;
        // Himetric: 2540 per inch of 96 pixels.
        record.sizel.cx = MulDiv(size.bmWidth, 2540, 96);
        record.sizel.cy = MulDiv(size.bmHeight, 2540, 96);
        CHARRANGE at{};
        SendMessageA(richEdit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&at));
        inserted = SUCCEEDED(richOle->InsertObject(&record));
        // What is inserted next goes after the picture.
        if (inserted) {
            CHARRANGE after = {at.cpMin + 1, at.cpMin + 1};
            SendMessageA(richEdit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&after));
        }
    }
    if (bitmap)
        DeleteObject(bitmap);
    Release(data);
    Release(cache);
    Release(object);
    Release(site);
    Release(storage);
    Release(bytes);
    Release(richOle);
    return inserted;
}

}  // namespace

std::string ChatImg_GetImageFolder()
{
    char folder[101] = "";
    GetPrivateProfileStringA("Default", "ImageDir", "Image", folder, sizeof folder, Util_GetResourceInfPath());
    return std::string(Util_GetModuleFolder()) + "\\" + folder;
}

void Msg_LoadChatImageCatalog()
{
    ChatImg_ClearCatalog();
    const std::string path = ChatImg_GetImageFolder() + "\\chatimg.cid";
    FILE* file = fopen(path.c_str(), "rt");
    if (!file)
        return;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    fclose(file);
    ChatImg_SetCatalog(ChatImg_ParseCatalog(text));
}

bool ChatImg_InsertImage(HWND richEdit, const char* file)
{
    if (!richEdit || !file || !*file)
        return false;
    const std::string path = ChatImg_GetImageFolder() + "\\" + file;
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap)
        return false;
    return InsertBitmap(richEdit, bitmap);
}

void ChatImg_InsertTextWithImages(HWND richEdit, const char* text, const PARAFORMAT2* paragraph,
                                  const CHARFORMAT2A* character)
{
    if (!richEdit || !text)
        return;
    for (const ChatImgChunk& chunk : ChatImg_SplitTags(text)) {
        // A picture that cannot be shown keeps its tag as text.
        if (!chunk.Image || !ChatImg_InsertImage(richEdit, chunk.Text.c_str()))
            InsertPlain(richEdit, chunk.Image ? chunk.Tag : chunk.Text, paragraph, character);
    }
}
