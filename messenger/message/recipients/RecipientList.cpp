#include "RecipientList.h"

#include <cstdlib>
#include <cstring>
#include <new>

CRecipientList::CRecipientList()
    : m_Counted(0), m_TooLong(0), m_Reserved(0), m_Added(0), m_Head(nullptr), m_Tail(nullptr), m_Cursor(nullptr)
{
}

CRecipientList::~CRecipientList()
{
    FreeNodes();
}

void CRecipientList::FreeNodes()
{
    for (CRecipientNode* node = m_Head; node;) {
        CRecipientNode* next = node->Next;
        free(node->Id);
        delete node;
        node = next;
    }
    m_Head = m_Tail = nullptr;
}

void CRecipientList::Reset()
{
    FreeNodes();
    m_Counted = m_TooLong = m_Added = 0;
    // The nodes it pointed at are gone.
    m_Cursor = nullptr;
}

CRecipientNode* CRecipientList::Add(const char* id)
{
    CRecipientNode* node = new (std::nothrow) CRecipientNode();
    if (!node)
        return nullptr;
    node->Id = strdup(id ? id : "");
    if (!node->Id) {
        delete node;
        return nullptr;
    }
    node->Valid = 1;
    node->Flag = 1;
    if (m_Tail)
        m_Tail->Next = node;
    else
        m_Head = node;
    m_Tail = node;
    ++m_Added;
    return node;
}

bool CRecipientList::AddFromText(const char* text)
{
    if (!text)
        return false;
    const size_t length = strlen(text);
    // Split by hand rather than with strtok: the text is walked once, and
    // no other caller's strtok state is disturbed.
    static const char kSeparators[] = " ,;\t";
    size_t at = 0;
    while (at < length) {
        at += strspn(text + at, kSeparators);
        if (at >= length)
            break;
        const size_t tokenLength = strcspn(text + at, kSeparators);
        ++m_Counted;
        if (tokenLength > kRecipientMaxIdLength) {
            ++m_TooLong;
        } else {
            char id[kRecipientMaxIdLength + 1];
            memcpy(id, text + at, tokenLength);
            id[tokenLength] = '\0';
            if (!Add(id))
                return false;
        }
        at += tokenLength;
    }
    return true;
}

CRecipientNode* CRecipientList::First(bool validOnly)
{
    m_Cursor = m_Head;
    while (validOnly && m_Cursor && !m_Cursor->Valid)
        m_Cursor = m_Cursor->Next;
    return m_Cursor;
}

CRecipientNode* CRecipientList::Next(bool validOnly)
{
    if (m_Cursor)
        m_Cursor = m_Cursor->Next;
    while (validOnly && m_Cursor && !m_Cursor->Valid)
        m_Cursor = m_Cursor->Next;
    return m_Cursor;
}
