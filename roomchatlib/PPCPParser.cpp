#include "PPCPParser.h"

#include "PPCPScan.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

bool SameKey(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y)
            return false;
        if (x == '\0')
            return true;
    }
}

// atoi's reading, without its undefined overflow: clamped to the int range.
long long ReadNumber(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long long n = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (n <= INT_MAX)
            n = n * 10 + (*text - '0');
    }
    if (negative)
        n = -n;
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return n;
}

// A port of the host field: digits only, within 16 bits.
bool ReadPort(const char* text, size_t length, uint16_t* port)
{
    if (length == 0 || length > 5)
        return false;
    unsigned n = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        n = n * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (n > 0xFFFF)
        return false;
    *port = static_cast<uint16_t>(n);
    return true;
}

}  // namespace

CItemData::CItemData() : m_Key(""), m_Length(0), m_ValueAt(0), m_Owned(0) {}

CItemData::CItemData(const char* key, const char* value, int length)
    : m_Key(""), m_Length(0), m_ValueAt(0), m_Owned(0)
{
    if (!key || !value || length < 0)
        return;
    const size_t keyLength = strlen(key);
    const size_t size = length == 0 ? strlen(value) : static_cast<size_t>(length);
    char* own = new char[keyLength + size + 2];
    m_Owned = 1;
    memcpy(own, key, keyLength + 1);
    memcpy(own + keyLength + 1, value, size);
    own[keyLength + 1 + size] = '\0';
    Point(own, own + keyLength + 1, size);
}

CItemData::~CItemData()
{
    if (m_Owned)
        delete[] m_Key;
}

void CItemData::Point(const char* key, const char* value, size_t length)
{
    m_Key = key;
    m_ValueAt = static_cast<uint32_t>(value - key);
    m_Length = static_cast<int>(length);
}

void CItemData::TakeFrom(CItemData& other)
{
    std::swap(m_Key, other.m_Key);
    std::swap(m_Length, other.m_Length);
    const uint32_t valueAt = m_ValueAt, owned = m_Owned;
    m_ValueAt = other.m_ValueAt;
    m_Owned = other.m_Owned;
    other.m_ValueAt = valueAt;
    other.m_Owned = owned;
}

CItemData* CPPCPParser::NewItem()
{
    const size_t index = m_Count;
    if (index == 0 && m_Pool.empty())
        m_Pool.emplace_back(new CItemData[FirstItems]);
    else if (index >= FirstItems && ((index - FirstItems) & (BlockItems - 1)) == 0 &&
             m_Pool.size() == 1 + ((index - FirstItems) >> BlockShift))
        m_Pool.emplace_back(new CItemData[BlockItems]);
    ++m_Count;
    return &At(index);
}

char* CPPCPParser::KeepRoom(size_t size)
{
    if (size > m_StoreFree) {
        const size_t block = std::max<size_t>(size, 4096);
        m_Store.emplace_back(new char[block]);
        m_StoreNext = m_Store.back().get();
        m_StoreFree = block;
    }
    char* room = m_StoreNext;
    m_StoreNext += size;
    m_StoreFree -= size;
    return room;
}

CPPCPParser::CPPCPParser() : m_HasHost(false), m_Port(0), m_Valid(0) {}

CPPCPParser::CPPCPParser(const char* text) : m_HasHost(false), m_Port(0), m_Valid(0)
{
    int length = text ? ChecknGetRawLength(text) : 0;
    if (length == 0)
        return;
    std::string copy(text, static_cast<size_t>(length));
    if (SetURL(copy.c_str())) {
        m_Text.swap(copy);
    } else {
        ReSet();
    }
}

CPPCPParser::CPPCPParser(const char* command, const char* host, uint16_t port)
    : m_HasHost(false), m_Port(port), m_Valid(0)
{
    if (!command)
        return;
    m_Command = command;
    if (host) {
        m_Host = host;
        m_HasHost = true;
    }
}

CPPCPParser::~CPPCPParser()
{
    ReSet();
}

void CPPCPParser::ReSet()
{
    m_Text.clear();
    m_Taken.reset();
    m_Host.clear();
    m_HasHost = false;
    m_Port = 0;
    m_Command.clear();
    m_Valid = 0;
    m_Pool.clear();
    m_Count = 0;
    m_Store.clear();
    m_StoreFree = 0;
    m_StoreNext = nullptr;
}

int CPPCPParser::AddValue(const char* key, const char* value, int length)
{
    if (!key || !value || length < 0)
        return 0;
    const size_t keyLength = strlen(key);
    const size_t size = length == 0 ? strlen(value) : static_cast<size_t>(length);
    char* kept = KeepRoom(keyLength + size + 2);
    memcpy(kept, key, keyLength + 1);
    memcpy(kept + keyLength + 1, value, size);
    kept[keyLength + 1 + size] = '\0';
    NewItem()->Point(kept, kept + keyLength + 1, size);
    return 1;
}

int CPPCPParser::AddValue(const char* key, int value)
{
    return AddValue(key, std::to_string(value).c_str(), 0);
}

int CPPCPParser::SetValue(const char* key, const char* value, int length)
{
    if (!key || !value || length < 0)
        return 0;
    DelKey(key);
    return AddValue(key, value, length);
}

int CPPCPParser::SetValue(const char* key, int value)
{
    return SetValue(key, std::to_string(value).c_str(), 0);
}

int CPPCPParser::DelKey(const char* key)
{
    if (!key)
        return 0;
    for (size_t i = 0; i < m_Count; ++i) {
        if (SameKey(At(i).GetKey(), key)) {
            // The deleted item moves to the end, where the next item reuses it.
            for (; i + 1 < m_Count; ++i)
                At(i).TakeFrom(At(i + 1));
            --m_Count;
            return 1;
        }
    }
    return 0;
}

size_t CPPCPParser::GetTotalItemLen() const
{
    size_t total = 0;
    for (size_t i = 0; i < m_Count; ++i) {
        const CItemData& item = At(i);
        total += strlen(item.GetKey()) + 1 + std::to_string(item.GetLength()).size() + 1 +
                 static_cast<size_t>(item.GetLength());
    }
    if (m_Count != 0)
        total += m_Count - 1;
    return total;
}

size_t CPPCPParser::GetBaseURLLen() const
{
    return m_Host.size() + m_Command.size() + 20;
}

int CPPCPParser::GetURL(char** text, int* length, int withLength)
{
    if (m_Text.empty()) {
        std::string url;
        url.reserve(GetBaseURLLen() + GetTotalItemLen() + 16);
        url += PPCP_SCHEME;
        if (m_HasHost) {
            url += m_Host;
            if (m_Port != 0)
                url += ":" + std::to_string(m_Port);
        }
        url += "/";
        url += m_Command;
        if (withLength)
            url += ":" + std::to_string(GetTotalItemLen());
        url += "?";
        bool first = true;
        for (size_t i = 0; i < m_Count; ++i) {
            const CItemData& item = At(i);
            if (!first)
                url += "&";
            first = false;
            url += item.GetKey();
            url += ":" + std::to_string(item.GetLength()) + "=";
            url.append(item.GetValue(), static_cast<size_t>(item.GetLength()));
        }
        url += "\r\n";
        m_Text.swap(url);
    }
    if (text)
        *text = &m_Text[0];
    if (length)
        *length = static_cast<int>(m_Text.size());
    return 1;
}

int CPPCPParser::GetAllocURL(char** text, int* length, int withLength)
{
    char* own = nullptr;
    int size = 0;
    GetURL(&own, &size, withLength);
    char* copy = static_cast<char*>(malloc(static_cast<size_t>(size) + 1));
    if (!copy)
        return 0;
    memcpy(copy, own, static_cast<size_t>(size) + 1);
    if (text)
        *text = copy;
    else
        free(copy);
    if (length)
        *length = size;
    return 1;
}

const CItemData* CPPCPParser::FindItem(const char* key) const
{
    if (!key)
        return nullptr;
    for (size_t i = 0; i < m_Count; ++i) {
        if (SameKey(At(i).GetKey(), key))
            return &At(i);
    }
    return nullptr;
}

int CPPCPParser::GetValue(const char* key, char** value, int* length) const
{
    const CItemData* item = FindItem(key);
    if (value)
        *value = item ? const_cast<char*>(item->GetValue()) : nullptr;
    if (length)
        *length = item ? item->GetLength() : 0;
    return item ? 1 : 0;
}

int CPPCPParser::GetValue(const char* key, int* value) const
{
    const CItemData* item = FindItem(key);
    if (!item)
        return 0;
    if (value)
        *value = static_cast<int>(ReadNumber(item->GetValue()));
    return 1;
}

int CPPCPParser::GetValue(const char* key, uint16_t* value) const
{
    const CItemData* item = FindItem(key);
    if (!item)
        return 0;
    long long n = ReadNumber(item->GetValue());
    if (n < 0 || n > 0xFFFF)
        return 0;
    if (value)
        *value = static_cast<uint16_t>(n);
    return 1;
}

int CPPCPParser::ChecknGetRawLength(const char* text)
{
    if (!text)
        return 0;
    const char* scheme = strstr(text, PPCP_SCHEME);
    if (!scheme)
        return 0;
    size_t size = strlen(text);
    PPCP_Head head;
    PPCP_ScanHead(text, size, static_cast<size_t>(scheme - text), &head);
    if (head.Query == 0)
        return 0;
    size_t end = 0;
    size_t needed = 0;
    if (PPCP_ScanItems(text, size, head.Query + 1, &end, &needed, nullptr) != PPCP_SCAN_OK)
        return 0;
    if (end + 1 < size && text[end] == '\r' && text[end + 1] == '\n')
        end += 2;
    return end > INT_MAX ? 0 : static_cast<int>(end);
}

int CPPCPParser::SetURL(const char* text)
{
    return text ? Read(text, strlen(text), nullptr) : 0;
}

int CPPCPParser::TakeURL(std::string* line)
{
    if (!line)
        return 0;
    ReSet();
    m_Taken = std::make_shared<std::string>();
    m_Taken->swap(*line);
    return Read(m_Taken->c_str(), m_Taken->size(), &(*m_Taken)[0]);
}

void CPPCPParser::ReturnText(std::string* line)
{
    std::shared_ptr<std::string> taken = std::move(m_Taken);
    ReSet();
    if (!line)
        return;
    line->clear();
    if (taken && taken.use_count() == 1)
        line->swap(*taken);
}

int CPPCPParser::Read(const char* text, size_t size, char* own)
{
    const char* scheme = strstr(text, PPCP_SCHEME);
    if (!scheme)
        return 0;
    size_t start = static_cast<size_t>(scheme - text);
    PPCP_Head head;
    PPCP_ScanHead(text, size, start, &head);
    if (head.Slash == 0) {
        m_Valid = 1;
        return 1;
    }

    std::string host(text + start + PPCP_SCHEME_LENGTH, head.Slash - start - PPCP_SCHEME_LENGTH);
    uint16_t port = 0;
    size_t colon = host.find(':');
    if (colon != std::string::npos) {
        if (!ReadPort(host.c_str() + colon + 1, host.size() - colon - 1, &port))
            return 0;
        host.resize(colon);
    }

    std::string command;
    size_t end = 0;
    size_t count = 0;
    if (head.Query != 0) {
        command.assign(text + head.Slash + 1, head.Query - head.Slash - 1);
        command.resize(std::min(command.size(), command.find(':')));
        size_t needed = 0;
        if (PPCP_ScanItems(text, size, head.Query + 1, &end, &needed, nullptr, &count) != PPCP_SCAN_OK)
            return 0;
    }

    if (!host.empty()) {
        m_Host.swap(host);
        m_HasHost = true;
    }
    if (colon != std::string::npos)
        m_Port = port;
    m_Command.swap(command);
    if (count != 0) {
        // The items' part is kept as it came and read a second time from
        // the copy, each key and value ended by a NUL over the ":" or "&"
        // after it (and one byte more for the last). Nothing else is made
        // per item: on Wine every fresh page a list reply touches costs more
        // than reading it.
        const size_t first = head.Query + 1;
        const size_t kept = end - first;
        // In place, the byte after the last value is the line's own end
        // or what followed the value.
        char* copy = own ? own + first : KeepRoom(kept + 1);
        if (!own)
            memcpy(copy, text + first, kept);
        size_t pos = 0;
        for (size_t i = 0; i < count; ++i) {
            PPCP_Item item;
            size_t needed = 0;
            PPCP_ScanItem(copy, kept, pos, &item, &needed);
            copy[item.Key + item.KeyLength] = '\0';
            copy[item.Value + item.ValueLength] = '\0';
            NewItem()->Point(copy + item.Key, copy + item.Value, item.ValueLength);
            pos = item.Value + item.ValueLength + 1;
        }
    }
    m_Valid = 1;
    return 1;
}
