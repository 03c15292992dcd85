#include "SharedFileSet.h"

#include "HttpCore.h"

#include "PeerRecords.h"

#include <strings.h>

#include <iterator>

CSharedFileSet g_SharedFileSet;

void CSharedFileSet::Add(const char* path, const char* id)
{
    const std::string qualified = HttpSvr_QualifiedId(id);
    if (!path || !*path || qualified.empty())
        return;
    m_Entries.push_back({path, qualified});
    // A buddy fetches it soon: its Content-MD5 is best made now, aside.
    httpd_prepare_digest(path);
}

int CSharedFileSet::Contains(const char* path, const char* id) const
{
    const std::string qualified = HttpSvr_QualifiedId(id);
    if (!path || !*path || qualified.empty())
        return 0;
    for (const CEntry& e : m_Entries) {
        if (e.Path == path && strcasecmp(e.Id.c_str(), qualified.c_str()) == 0)
            return 1;
    }
    return 0;
}

void CSharedFileSet::Remove(const char* path, const char* id)
{
    const std::string qualified = HttpSvr_QualifiedId(id);
    if (!path || qualified.empty())
        return;
    for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
        if (it->Path == path && strcasecmp(it->Id.c_str(), qualified.c_str()) == 0) {
            m_Entries.erase(std::next(it).base());
            return;
        }
    }
}

void CSharedFileSet::Clear()
{
    m_Entries.clear();
}
