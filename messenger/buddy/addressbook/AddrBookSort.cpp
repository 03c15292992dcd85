#include "AddrBookSort.h"
#include "AddrBookColumns.h"

#include "Contact.h"
#include "ResourceAttachment.h"
#include "rdflib.h"
#include "rdftext.h"

#include <string>

namespace {

// Online first, then the ones soon back, removed and unknown last.
const int kStatusRank[] = {6, 0, 3, 4, 2, 1, 7, 5, 8};

CContact* ContactOf(RDF_Resource entry)
{
    CResourceAttachment* attachment = Contact_GetAttachment(entry, 0);
    CResourceRecord* record = attachment ? attachment->GetRecord() : nullptr;
    return record && record->GetType() == RECORD_CONTACT ? static_cast<CContact*>(record) : nullptr;
}

int CompareStatus(RDF_Resource a, RDF_Resource b, int sign)
{
    CContact* first = ContactOf(a);
    CContact* second = ContactOf(b);
    if (!first)
        return 1;
    if (!second)
        return -1;
    const int rankA = AddrBook_StatusRank(first->GetStatus());
    const int rankB = AddrBook_StatusRank(second->GetStatus());
    if (rankA < 0 || rankB < 0)
        return 0;
    return (rankA - rankB) * sign;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int AddrBook_StatusRank(int status)
{
    return status >= 0 && status < static_cast<int>(sizeof kStatusRank / sizeof kStatusRank[0])
               ? kStatusRank[status]
               : -1;
}

int AddrBook_CompareAddresses(const char* a, const char* b)
{
    std::string first = a ? a : "";
    std::string second = b ? b : "";
    const size_t dotA = first.find('.');
    const size_t dotB = second.find('.');
    if (dotA != std::string::npos && dotB != std::string::npos) {
        const int byHost = RDF_CaseCompare(first.c_str() + dotA + 1, second.c_str() + dotB + 1);
        if (byHost)
            return byHost;
        first.resize(dotA);
        second.resize(dotB);
    }
    const size_t atA = first.find('@');
    const size_t atB = second.find('@');
    if (atA != std::string::npos && atB != std::string::npos) {
        const int byDomain = RDF_CaseCompare(first.c_str() + atA + 1, second.c_str() + atB + 1);
        if (byDomain)
            return byDomain;
    }
    return RDF_CaseCompare(first.c_str(), second.c_str());
}

int CALLBACK AddrBook_CompareRows(LPARAM a, LPARAM b, LPARAM param)
{
    RDF_Resource first = reinterpret_cast<RDF_Resource>(a);
    RDF_Resource second = reinterpret_cast<RDF_Resource>(b);
    if (!first)
        return 1;
    if (!second)
        return -1;
    const int row = LOWORD(param);
    const int sign = HIWORD(param) ? 1 : -1;
    if (row == kAddrBookStatusRow)
        return CompareStatus(first, second, sign);
    if (row >= kAddrBookColumnCount)
        return 0;
    const char* key = AddrBook_GetColumns()[row].Key;
    const char* valueA = RDF_GetProperty(first, key);
    const char* valueB = RDF_GetProperty(second, key);
    if (!valueA || !*valueA)
        return 1;
    if (!valueB || !*valueB)
        return -1;
    const int order = (row == kAddrBookRealNameRow || row == kAddrBookUrlRow)
                          ? AddrBook_CompareAddresses(valueA, valueB)
                          : RDF_CaseCompare(valueA, valueB);
    return Sign(order) * sign;
}
