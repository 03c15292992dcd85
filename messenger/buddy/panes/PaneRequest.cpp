#include "PaneRequest.h"

#include "ChannelPane.h"

CPaneRequest::CPaneRequest(const char* url, CChannelPane* pane) : CRdfRequest(url, 0), m_Pane(pane)
{
    SetRunReplyCommands(1);
    if (m_Pane)
        m_Pane->AttachRequest(this);
}

CPaneRequest::~CPaneRequest()
{
    if (m_Pane)
        m_Pane->DetachRequest(this);
}

CPaneItemRequest::CPaneItemRequest(const char* url, CChannelPane* pane, HTREEITEM handle, HTREEITEM insertAfter,
                                   int expand)
    : CPaneRequest(url, pane), m_Handle(handle), m_InsertAfter(insertAfter), m_Expand(expand)
{
}

int CPaneItemRequest::OnResource(LPARAM reply)
{
    if (!m_Pane)
        return 0;
    return m_Pane->OnContentFetched(m_Handle, reinterpret_cast<RDF_Resource>(reply), m_InsertAfter, m_Expand);
}

int CPaneItemRequest::OnError(int, const char*, const char*, size_t)
{
    return OnResource(0);
}

CPaneRootRequest::CPaneRootRequest(const char* url, CChannelPane* pane) : CPaneRequest(url, pane)
{
}

int CPaneRootRequest::OnResource(LPARAM reply)
{
    if (!m_Pane)
        return 0;
    return m_Pane->Open(reinterpret_cast<RDF_Resource>(reply));
}

int CPaneRootRequest::OnError(int, const char*, const char*, size_t)
{
    return m_Pane ? m_Pane->OpenDefault() : 0;
}
