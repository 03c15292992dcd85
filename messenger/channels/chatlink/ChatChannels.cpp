#include "ChatChannels.h"

#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

bool Filled(const char* text)
{
    return text && *text;
}

bool IsCompleteChannel(RDF_Resource entry, const char* servId)
{
    for (const char* key : {"servid", "catid", "srvip", "srvport", "name"})
        if (!Filled(RDF_GetProperty(entry, key)))
            return false;
    return !Filled(servId) || strcmp(RDF_GetProperty(entry, "servid"), servId) == 0;
}

// Each complete entry in the store's order; a container is walked in place.
void WalkChannels(RDF_Resource list, const char* servId, const std::function<void(RDF_Resource)>& visit)
{
    if (!list)
        return;
    RDF_Cursor children = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(children)) {
        if (RDF_IsContainer(child))
            WalkChannels(child, servId, visit);
        else if (IsCompleteChannel(child, servId))
            visit(child);
    }
    RDF_DisposeCursor(children);
}

}  // namespace

int ChatLink_CountChannels(RDF_Resource list, const char* servId, int count)
{
    WalkChannels(list, servId, [&count](RDF_Resource) { ++count; });
    return count;
}

CChatChannelInfo::CChatChannelInfo(RDF_Resource list, const char* servId)
{
    WalkChannels(list, servId, [this](RDF_Resource entry) {
        m_CatIds.push_back(RDF_GetProperty(entry, "catid"));
        m_Servers.push_back(RDF_GetProperty(entry, "srvip"));
        m_Ports.push_back(atoi(RDF_GetProperty(entry, "srvport")));
        m_Channels.push_back(RDF_GetProperty(entry, "name"));
    });
    // The pointers are taken once the texts no longer move.
    for (size_t i = 0; i < m_CatIds.size(); ++i) {
        m_CatIdTexts.push_back(m_CatIds[i].c_str());
        m_ServerTexts.push_back(m_Servers[i].c_str());
        m_ChannelTexts.push_back(m_Channels[i].c_str());
    }
    m_Info.Count = static_cast<int>(m_CatIds.size());
    if (!m_Info.Count)
        return;
    m_Info.CatIds = m_CatIdTexts.data();
    m_Info.Servers = m_ServerTexts.data();
    m_Info.Ports = m_Ports.data();
    m_Info.Channels = m_ChannelTexts.data();
}
