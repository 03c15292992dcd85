// The record a resource carries (CResourceRecord), and for a "pmtp://" user
// the parsed view of its presence properties (CContact), with the two
// numberings of presence states.
#pragma once

#include <string>

#include "StatusWords.h"
#include "rdf.h"

// Contact status codes.
enum {
    CONTACT_OFFLINE = 0,
    CONTACT_ONLINE = 1,
    CONTACT_BUSY = 2,
    CONTACT_ABSENT = 3,
    CONTACT_SAD = 4,
    CONTACT_WAITING = 5,
    CONTACT_REMOVED = 6,
    CONTACT_QUESTION = 7,
    CONTACT_UNDETERMINED = 8,
    CONTACT_ON_PHONE = 9
};

// Record types.
enum { RECORD_PLAIN = 0, RECORD_CONTACT = 1 };

// Ids longer than this are refused, never cut short.
const size_t kContactMaxIdLength = 200;

class CResourceRecord {
public:
    explicit CResourceRecord(RDF_Resource resource, int type = RECORD_PLAIN);
    virtual ~CResourceRecord() = default;
    CResourceRecord(const CResourceRecord&) = delete;
    CResourceRecord& operator=(const CResourceRecord&) = delete;

    // The text length; the destination always ends with a terminator.
    virtual int GetDisplayName(char* destination, int length);

    int GetType() const { return m_Type; }
    RDF_Resource GetResource() const { return m_Resource; }

protected:
    int m_Type;
    RDF_Resource m_Resource;
};

class CContact : public CResourceRecord {
public:
    explicit CContact(RDF_Resource resource);
    ~CContact() override;

    int Parse(RDF_Resource resource);
    // Parse, then push to the items.
    int Update(RDF_Resource resource);
    int UpdateItems();
    int RelabelItems();

    int GetStatus();
    bool IsOnline();
    const char* GetStatusText() const { return m_StatusText.c_str(); }
    // Null until a url was parsed.
    const char* GetUrl() const { return m_HasUrl ? m_Url.c_str() : nullptr; }
    const char* GetId() const { return m_Id.c_str(); }
    const char* GetNickName(int idFallback);
    int GetNetworkId() const { return m_NetworkId; }
    int GetStatusIcon();
    int GetDisplayName(char* destination, int length) override;

    bool IsReachable(int requireOnline);
    bool CanConnect();
    bool CanReachMe();
    bool SamePrefix() const;

private:
    int m_Status;
    std::string m_Id;
    std::string m_Url;
    bool m_HasUrl;
    std::string m_StatusText;
    std::string m_NickName;
    int m_NetworkId;
    int m_Busy;
};

// Null for an empty id or one longer than kContactMaxIdLength.
CContact* Contact_FindById(const char* id);
// The resource's record re-parsed when it is a contact, else null.
CContact* Contact_FromResource(RDF_Resource resource);
int Contact_IsNetReachable(int networkId);
// 1 when the user's resource lies anywhere under the buddy-list root.
int Contact_IsInBuddyList(RDF_Resource user);
// The tree image of a contact status code.
int Contact_StatusIcon(int status);

// Own and contact orders differ in sad and absent.
int Presence_OwnToContactStatus(int ownStatus);
int Presence_ContactToOwnStatus(int contactStatus);
// The status-name row of the main window that matches the contact.
char* Presence_GetStatusRowText(CContact* contact, char* destination, size_t size);

// Every contact record made in the run, newest first.
struct PointerListNode;
PointerListNode* Contact_GetAllContacts(void);
