#include "EmoticonObject.h"

#include <map>

namespace {

// A picture handed to OLE as a private data object, so that making an
// emoticon's object never replaces what the user put on the clipboard. The
// bitmap stays its giver's: the object gets copies.
class CPictureData final : public IDataObject {
public:
    explicit CPictureData(HBITMAP bitmap) : m_refs(1), m_bitmap(bitmap) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *out = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (QueryGetData(format) != S_OK)
            return DV_E_FORMATETC;
        medium->tymed = TYMED_GDI;
        medium->hBitmap = static_cast<HBITMAP>(OleDuplicateData(m_bitmap, CF_BITMAP, 0));
        medium->pUnkForRelease = nullptr;
        return medium->hBitmap ? S_OK : E_OUTOFMEMORY;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override
    {
        if (!format || format->cfFormat != CF_BITMAP || !(format->tymed & TYMED_GDI))
            return DV_E_FORMATETC;
        return S_OK;
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override
    {
        if (out)
            out->ptd = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ~CPictureData() = default;

    LONG m_refs;
    HBITMAP m_bitmap;
};

std::map<HBITMAP, EmoticonObject> g_objects;

template <typename T>
void ReleaseOf(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

SIZEL Himetric(HBITMAP picture)
{
    BITMAP info{};
    GetObjectA(picture, sizeof info, &info);
    HDC screen = GetDC(nullptr);
    const SIZEL size = {MulDiv(info.bmWidth, 2540, GetDeviceCaps(screen, LOGPIXELSX)),
                        MulDiv(info.bmHeight, 2540, GetDeviceCaps(screen, LOGPIXELSY))};
    ReleaseDC(nullptr, screen);
    return size;
}

EmoticonObject Make(HBITMAP picture)
{
    EmoticonObject made = {nullptr, nullptr, Himetric(picture)};
    ILockBytes* bytes = nullptr;
    CPictureData* data = new CPictureData(picture);
    if (CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes) == S_OK &&
        StgCreateDocfileOnILockBytes(bytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0,
                                     &made.Storage) == S_OK) {
        FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
        // No client site: the object serves every display, and each
        // display names its own site when it takes it.
        if (OleCreateStaticFromData(data, IID_IOleObject, OLERENDER_FORMAT, &format, nullptr, made.Storage,
                                    reinterpret_cast<void**>(&made.Object)) == S_OK)
            OleSetContainedObject(made.Object, TRUE);
    }
    ReleaseOf(bytes);
    data->Release();
    if (!made.Object)
        ReleaseOf(made.Storage);
    return made;
}

}  // namespace

EmoticonObject EmoticonObject_Get(HBITMAP picture)
{
    if (!picture)
        return {nullptr, nullptr, {0, 0}};
    auto found = g_objects.find(picture);
    if (found != g_objects.end())
        return found->second;
    const EmoticonObject made = Make(picture);
    // One that cannot be made is tried again next time.
    if (made.Object)
        g_objects[picture] = made;
    return made;
}

void EmoticonObject_ReleaseAll(void)
{
    for (auto& entry : g_objects) {
        ReleaseOf(entry.second.Object);
        ReleaseOf(entry.second.Storage);
    }
    g_objects.clear();
}
