#include "RdfRequest.h"

#include "JapaneseText.h"
#include "LangResIds.h"
#include "NetUrlText.h"
#include "ReplyCommand.h"
#include "RequestContext.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstring>
#include <vector>

namespace {

RDF_Resource MakeResource(const char* url, const char* body, size_t size)
{
    if (_stricmp(NetReq_GetLanguage(), "Japanese") == 0 && body && size) {
        const size_t room = Jis_ConvertedSize(size, kJisShiftJis);
        if (room) {
            std::vector<char> converted(room, '\0');
            Jis_ConvertText(body, converted.data(), kJisShiftJis);
            RDF_Resource r = RDF_MakeReplyResource(url, converted.data(), (ptrdiff_t)strlen(converted.data()));
            if (r)
                return r;
        }
    }
    return RDF_MakeReplyResource(url, body, (ptrdiff_t)size);
}

}  // namespace

CRdfRequest::CRdfRequest(const char* url, int streamToOwner)
    : CNetRequest(url, streamToOwner), m_RunReplyCommands(0)
{
}

void CRdfRequest::DropOwner(HWND window)
{
    m_Owner.Drop(window);
}

int CRdfRequest::OnComplete(int ok, const char* contentType, const char* body, size_t size)
{
    if (!ok)
        return OnError(ok, contentType, body, size);
    if (GetMethod() == kNetPut || GetMethod() == kNetChannel)
        return OnResource(1);
    RDF_Resource resource = MakeResource(GetUrl(), body, size);
    if (!resource)
        return OnError(ok, contentType, body, size);
    const int result = OnResource((LPARAM)resource);
    if (m_RunReplyCommands && !NetReq_StartsWith(GetUrl(), "pop3"))
        NetReq_RunReplyCommand(GetUrl(), resource);
    return result;
}

int CRdfRequest::OnResource(LPARAM reply)
{
    return m_Owner.Deliver(reply);
}

int CRdfRequest::OnError(int, const char*, const char* body, size_t)
{
    // Only a transport failure brings an error text; a reply's body is no
    // text to show.
    HWND window = m_Owner.GetLiveWindow();
    if (IsTransportFailure() && body && *body && GetMode() == kNetModeNormal && window)
        MessageBoxA(window, body, Util_GetResString(IDS_BOX_CAPTION, 1), MB_ICONINFORMATION);
    return m_Owner.Deliver(0);
}

int CRawRequest::OnComplete(int ok, const char*, const char* body, size_t)
{
    return m_Owner.Deliver(ok ? (LPARAM)body : 0);
}

int CRdfOneWayRequest::OnResource(LPARAM)
{
    return 0;
}

int CRdfOneWayRequest::OnError(int, const char*, const char*, size_t)
{
    return OnResource(0);
}
