// Slide lists that other modules run in their animated-image windows
// through the main window's commands 40561 and 40562: the list loops and
// asks for no refresh.
#include "AniGifWnd.h"

#include "RdfRequest.h"
#include "rdflib.h"

#include <string.h>

#include <new>

namespace {

const UINT kNoRefresh = static_cast<UINT>(-1);

// The reply goes to the owner with the list window's record, read during
// the call.
class CSlideListRequest : public CRdfRequest {
public:
    CSlideListRequest(const char* url, const AniGif_ListStruct& record)
        : CRdfRequest(url, 0), m_Parent(record.Parent), m_Window(record.Window), m_ControlId(record.ControlId)
    {
    }

    int OnResource(LPARAM reply) override
    {
        AniGif_ListReplyStruct record = {m_Parent, m_Window, m_ControlId, 0, nullptr};
        if (reply == 0 || reply == 1)
            return CRdfRequest::OnResource(0);
        record.List = RDF_GetResultList(reinterpret_cast<RDF_Resource>(reply));
        return CRdfRequest::OnResource(reinterpret_cast<LPARAM>(&record));
    }

private:
    HWND m_Parent;
    HWND m_Window;
    int m_ControlId;
};

void RunList(HWND parent, HWND window, int controlId, RDF_Resource list)
{
    CAniGifWnd* object = AniGif_Find(parent, window, controlId);
    if (!object || !list)
        return;
    object->SetListMode(1);
    object->StopSlideshow();
    object->StartSlideshow(list, kNoRefresh);
}

}  // namespace

void AniGif_LoadList(HWND owner, UINT message, WPARAM wParam, const AniGif_ListStruct* record)
{
    if (!record || !record->ListUrl || !*record->ListUrl)
        return;
    if (!record->Parent && !record->Window && !record->ControlId)
        return;
    if (record->InlineRdf) {
        RDF_Resource reply = RDF_MakeResource(record->ListUrl, record->InlineRdf,
                                              static_cast<ptrdiff_t>(strlen(record->InlineRdf)));
        RunList(record->Parent, record->Window, record->ControlId, reply ? RDF_GetResultList(reply) : nullptr);
        return;
    }
    CSlideListRequest* request = new (std::nothrow) CSlideListRequest(record->ListUrl, *record);
    if (!request)
        return;
    request->SetOwner(owner, message, wParam);
    request->SetMode(kNetModeSilent);
    request->Send();
}

void AniGif_StartList(const AniGif_ListReplyStruct* record)
{
    if (record)
        RunList(record->Parent, record->Window, record->ControlId, record->List);
}
