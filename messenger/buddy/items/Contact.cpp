#include "Contact.h"

#include "ContactRules.h"
#include "LangResIds.h"
#include "PointerArray.h"
#include "ResString.h"
#include "ResourceAttachment.h"
#include "ServiceConfig.h"
#include "ServiceDomains.h"
#include "ServiceLink.h"
#include "Session.h"
#include "TreeBatch.h"
#include "TreeItem.h"
#include "UrlId.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {


PointerList* AllContacts()
{
    static PointerList* list = Util_ListNew();
    return list;
}

bool HasText(const char* text)
{
    return text && *text;
}

int CopyOut(const std::string& text, char* destination, int length)
{
    const size_t room = static_cast<size_t>(length) - 1;
    const size_t count = text.size() < room ? text.size() : room;
    memcpy(destination, text.data(), count);
    destination[count] = '\0';
    return static_cast<int>(count);
}

std::string UserIdOf(RDF_Resource resource)
{
    char* id = Util_GetUserIdFromUrl(RDF_GetResourceId(resource));
    std::string text = id ? id : "";
    free(id);
    return text;
}

}  // namespace

CResourceRecord::CResourceRecord(RDF_Resource resource, int type) : m_Type(type), m_Resource(resource)
{
}

int CResourceRecord::GetDisplayName(char* destination, int length)
{
    if (!destination || length < 1)
        return 0;
    const char* name = RDF_GetResourceName(RDFLib_GetDB(), m_Resource);
    return CopyOut(name ? name : "", destination, length);
}

CContact::CContact(RDF_Resource resource)
    : CResourceRecord(resource, RECORD_CONTACT), m_Status(CONTACT_UNDETERMINED), m_Id(UserIdOf(resource)),
      m_HasUrl(false), m_NetworkId(0), m_Busy(0)
{
    Util_ListAddHead(AllContacts(), this);
}

CContact::~CContact()
{
    Util_ListRemove(AllContacts(), this);
}

int CContact::Parse(RDF_Resource resource)
{
    if (!m_Id.empty() && m_Id == g_Session.GetFullId()) {
        const int own = g_Session.GetOnlineState();
        m_Url = g_Session.GetLocalUrl();
        m_HasUrl = true;
        m_Status = Presence_OwnToContactStatus(own);
        const char* name = Presence_StatusName(own);
        m_StatusText = name ? name : "";
        m_NickName = g_Session.GetNickName();
        m_NetworkId = g_Session.GetPrivateIpFlag();
        return 1;
    }
    if (!resource)
        return 0;
    const char* status = RDF_GetProperty(resource, "Status");
    const char* url = RDF_GetPropertyUrl(resource, "url");
    if (startsWith("OnPhone", status)) {
        m_Status = CONTACT_ON_PHONE;
        m_StatusText = status;
    } else if (!url) {
        m_Status = CONTACT_UNDETERMINED;
        m_StatusText = "Offline";
    } else if (!*url) {
        m_Status = CONTACT_OFFLINE;
        m_Url.clear();
        m_HasUrl = true;
        m_StatusText = "Offline";
    } else {
        m_Url = Contact_PeerUrl(url);
        m_HasUrl = true;
        ContactStatusWord word = Contact_StatusFromWord(status);
        m_Status = word.Status;
        m_StatusText = word.Text;
    }
    const char* nick = RDF_GetProperty(resource, "NickName");
    const char* name = RDF_GetProperty(resource, "name");
    m_NickName = HasText(nick) ? nick : HasText(name) ? name : UserIdOf(resource);
    const char* privateIp = RDF_GetProperty(resource, "IsPrivateIP");
    m_NetworkId = privateIp ? atoi(privateIp) : 0;
    return 1;
}

int CContact::Update(RDF_Resource resource)
{
    Parse(resource);
    UpdateItems();
    return 1;
}

int CContact::UpdateItems()
{
    if (m_Busy)
        return 1;
    CTreeItemList* items = Contact_GetItemList(m_Resource, 1);
    if (!items)
        return 1;
    m_Busy = 1;
    char label[512];
    for (CTreeItem* item = items->First(); item; item = items->Next()) {
        item->GetLabel(label, sizeof label);
        item->UpdateDisplay(label, GetStatus(), GetStatusText());
    }
    m_Busy = 0;
    return 1;
}

int CContact::RelabelItems()
{
    CTreeItemList* items = Contact_GetItemList(m_Resource, 1);
    if (!items)
        return 1;
    for (CTreeItem* item = items->First(); item; item = items->Next())
        item->UpdateLabel();
    return 1;
}

int CContact::GetStatus()
{
    // A status other than "question" read before any url is no presence.
    if (m_Status >= CONTACT_OFFLINE && m_Status <= CONTACT_WAITING && !m_HasUrl)
        m_Status = CONTACT_OFFLINE;
    return m_Status;
}

bool CContact::IsOnline()
{
    if (Contact_StatusIsOnline(m_Status) && !m_HasUrl)
        m_Status = CONTACT_OFFLINE;
    return Contact_StatusIsOnline(m_Status);
}

const char* CContact::GetNickName(int idFallback)
{
    if (!m_NickName.empty())
        return m_NickName.c_str();
    const char* nick = RDF_GetProperty(m_Resource, "NickName");
    if (HasText(nick))
        return nick;
    return idFallback ? m_Id.c_str() : "";
}

int CContact::GetStatusIcon()
{
    return Contact_StatusIcon(m_Status);
}

int CContact::GetDisplayName(char* destination, int length)
{
    if (!destination || length < 5)
        return 0;
    *destination = '\0';
    const char* given = RDF_GetProperty(m_Resource, "UserDefName");
    if (HasText(given)) {
        CopyOut(given, destination, length);
        return 1;
    }
    if (m_Id.empty())
        return 0;
    std::string name;
    const char* nick = RDF_GetProperty(m_Resource, "NickName");
    const size_t at = m_Id.find('@');
    if (HasText(nick))
        name = nick;
    else if (at != std::string::npos && _stricmp(m_Id.c_str() + at + 1, SERVICE_NUMERIC_ID_DOMAIN) == 0)
        name = m_Id.substr(0, at);
    else
        name = m_Id;
    std::string stripped(name);
    stripped.push_back('\0');
    Config_StripHomeDomain(&stripped[0]);
    const std::string text = Contact_StyledName(Tree_BuddyDisplayStyle(), stripped.c_str(),
                                                RDF_GetProperty(m_Resource, "ABNickName"),
                                                RDF_GetProperty(m_Resource, "ABNotes"), m_Id.c_str());
    return CopyOut(text, destination, length);
}

bool CContact::IsReachable(int requireOnline)
{
    const ContactReach reach = {GetStatus(), m_HasUrl, g_Session.GetPrivateIpFlag(), m_NetworkId,
                                g_Session.GetLocalUrl(), GetUrl()};
    return Contact_ReachIsReachable(reach, requireOnline);
}

bool CContact::CanConnect()
{
    const ContactReach reach = {GetStatus(), m_HasUrl, g_Session.GetPrivateIpFlag(), m_NetworkId,
                                g_Session.GetLocalUrl(), GetUrl()};
    return Contact_ReachCanConnect(reach);
}

bool CContact::CanReachMe()
{
    const ContactReach reach = {GetStatus(), m_HasUrl, g_Session.GetPrivateIpFlag(), m_NetworkId,
                                g_Session.GetLocalUrl(), GetUrl()};
    return Contact_ReachCanReachMe(reach);
}

bool CContact::SamePrefix() const
{
    return Contact_UrlsSamePrefix(g_Session.GetLocalUrl(), GetUrl());
}

CContact* Contact_FindById(const char* id)
{
    if (!id || !*id || strlen(id) > kContactMaxIdLength)
        return nullptr;
    std::string copy(id);
    copy.resize(kContactMaxIdLength + 64, '\0');
    Config_QualifyUserId(&copy[0], copy.size());
    RDF_Resource resource = RDF_GetBuddyResource(copy.c_str(), 0);
    return resource ? Contact_FromResource(resource) : nullptr;
}

CContact* Contact_FromResource(RDF_Resource resource)
{
    CResourceRecord* record = Contact_GetRecord(resource);
    if (!record || record->GetType() != RECORD_CONTACT)
        return nullptr;
    CContact* contact = static_cast<CContact*>(record);
    contact->Parse(resource);
    return contact;
}

int Contact_IsInBuddyList(RDF_Resource user)
{
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 0);
    return user && root && RDF_FindDescendant(root, user) ? 1 : 0;
}

int Contact_IsNetReachable(int networkId)
{
    return Contact_NetReachable(g_Session.GetPrivateIpFlag(), networkId) ? 1 : 0;
}

int Contact_StatusIcon(int status)
{
    switch (status) {
    case CONTACT_ONLINE:
    case CONTACT_QUESTION:
        return 2;
    case CONTACT_BUSY:
        return 13;
    case CONTACT_ABSENT:
        return 15;
    case CONTACT_SAD:
        return 14;
    case CONTACT_WAITING:
        return 12;
    case CONTACT_REMOVED:
        return 16;
    case CONTACT_ON_PHONE:
        return 30;
    default:
        return 3;
    }
}

int Presence_OwnToContactStatus(int ownStatus)
{
    return ownStatus == 3 ? CONTACT_SAD : ownStatus == 4 ? CONTACT_ABSENT : ownStatus;
}

int Presence_ContactToOwnStatus(int contactStatus)
{
    return contactStatus == CONTACT_SAD ? 3 : contactStatus == CONTACT_ABSENT ? 4 : contactStatus;
}

char* Presence_GetStatusRowText(CContact* contact, char* destination, size_t size)
{
    if (!destination || !size)
        return destination;
    const int status = contact ? contact->GetStatus() : CONTACT_OFFLINE;
    const int row = status >= CONTACT_ONLINE && status <= CONTACT_WAITING ? Presence_ContactToOwnStatus(status) : 0;
    strncpy(destination, Util_GetResString(IDS_STATUS_FIRST + row, 1), size - 1);
    destination[size - 1] = '\0';
    return destination;
}

PointerListNode* Contact_GetAllContacts(void)
{
    return AllContacts();
}
