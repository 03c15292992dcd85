// A service's chat channels read from a channel-list reply, in the form the
// waiting room takes them.
#pragma once

#include "ChatApi.h"
#include "rdf.h"

#include <string>
#include <vector>

// The running count plus the complete channel entries under the list
// (containers walked depth first); with a non-empty servId only that
// service's. An entry is complete with its "servid", "catid", "srvip",
// "srvport" and "name".
int ChatLink_CountChannels(RDF_Resource list, const char* servId, int count);

// The channels of one list, owning every text the record points to.
class CChatChannelInfo {
  public:
    CChatChannelInfo(RDF_Resource list, const char* servId);
    CChatChannelInfo(const CChatChannelInfo&) = delete;
    CChatChannelInfo& operator=(const CChatChannelInfo&) = delete;

    // Valid while this object lives; its count is 0 when nothing matched.
    const _CHANNELINFO* Get() const { return &m_Info; }

  private:
    std::vector<std::string> m_CatIds, m_Servers, m_Channels;
    std::vector<const char*> m_CatIdTexts, m_ServerTexts, m_ChannelTexts;
    std::vector<int> m_Ports;
    _CHANNELINFO m_Info = {};
};
