// What the presence tests share: the item tests' store, request layer and
// main window, a program folder whose config.ini sends the user's domain
// to a recording server, and a session logged in as alice.
#pragma once

#include "ItemsFixture.h"
#include "LoopbackServer.h"
#include "TempProgramFolder.h"

#include <memory>
#include <string>
#include <vector>

class CPresenceTest : public CItemsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A buddy's user resource shown as a tree item, so it has a contact.
    RDF_Resource Buddy(const std::string& id, const std::vector<std::pair<std::string, std::string>>& properties);
    std::string Prop(RDF_Resource resource, const char* name);
    // Waits until the servers together recorded the count of requests.
    void WaitForRequests(size_t count);
    // Every request both servers recorded, the peer's first.
    std::vector<CRecordedRequest> AllRequests();

    static const char* const kDomain;
    std::unique_ptr<CTempProgramFolder> m_Folder;
    CLoopbackServer m_Peer;     // a buddy's web server
    CLoopbackServer m_Service;  // the relay and the presence server
};

// Base64 of a text, for expected notice bodies.
std::string Test_Base64(const std::string& text);
