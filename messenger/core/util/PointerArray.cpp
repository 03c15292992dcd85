#include "PointerArray.h"

#include <cstdlib>
#include <cstring>

CPointerArray::CPointerArray() : m_Last(-1), m_Capacity(0), m_Cursor(nullptr), m_Items(nullptr) {}

CPointerArray::~CPointerArray() { RemoveAll(); }

bool CPointerArray::RemoveAll()
{
    free(m_Items);
    m_Items = nullptr;
    m_Cursor = nullptr;
    m_Last = -1;
    m_Capacity = 0;
    return true;
}

void* CPointerArray::GetAt(int index) const
{
    if (index < 0 || index > m_Last || !m_Items)
        return nullptr;
    return m_Items[index];
}

void* CPointerArray::ElementAt(int index) const
{
    // The slot must still lie inside the block, even without the last-index test.
    if (index < 0 || !m_Items || index >= m_Capacity)
        return nullptr;
    return m_Items[index];
}

bool CPointerArray::Grow(int count)
{
    if (count < 0)
        return false;
    if (m_Last >= 0 && m_Last + count < m_Capacity)
        return true;
    const int step = (count / 5) * 5 + 5;
    if (m_Items && m_Last >= 0) {
        if (m_Capacity > (0x7fffffff - step))
            return false;
        void** grown = static_cast<void**>(calloc(static_cast<size_t>(m_Capacity) + step, sizeof(void*)));
        if (!grown)
            return false;
        memcpy(grown, m_Items, static_cast<size_t>(m_Capacity) * sizeof(void*));
        free(m_Items);
        m_Items = grown;
        m_Capacity += step;
    } else {
        free(m_Items);
        m_Last = -1;
        m_Items = static_cast<void**>(calloc(static_cast<size_t>(step), sizeof(void*)));
        m_Capacity = m_Items ? step : 0;
        if (!m_Items) {
            m_Cursor = nullptr;
            return false;
        }
    }
    m_Cursor = m_Items;
    return true;
}

int CPointerArray::Add(void* item)
{
    if (!Grow(1) || !m_Items)
        return -1;
    m_Items[++m_Last] = item;
    m_Cursor = m_Items;
    return m_Last;
}

bool CPointerArray::RemoveAt(int index, int count)
{
    if (index < 0 || index > m_Last || count < 0 || count > m_Last - index + 1)
        return false;
    const int tail = m_Last - index - count + 1;
    memmove(m_Items + index, m_Items + index + count, static_cast<size_t>(tail) * sizeof(void*));
    for (int i = m_Last - count + 1; i <= m_Last; ++i)
        m_Items[i] = nullptr;
    m_Last -= count;
    m_Cursor = m_Items;
    return true;
}

PointerList* Util_ListNew()
{
    return static_cast<PointerList*>(calloc(1, sizeof(PointerList)));
}

int Util_ListAddHead(PointerList* list, void* data)
{
    if (!list)
        return 0;
    PointerListNode* node = static_cast<PointerListNode*>(calloc(1, sizeof(PointerListNode)));
    if (!node)
        return 0;
    node->Data = data;
    node->Next = list->Next;
    if (list->Next)
        list->Next->Prev = node;
    else
        list->Prev = node;
    list->Next = node;
    return 1;
}

int Util_ListRemove(PointerList* list, void* data)
{
    if (!list)
        return 0;
    for (PointerListNode* node = list->Next; node; node = node->Next) {
        if (node->Data != data)
            continue;
        if (node->Prev)
            node->Prev->Next = node->Next;
        else
            list->Next = node->Next;
        if (node->Next)
            node->Next->Prev = node->Prev;
        else
            list->Prev = node->Prev;
        free(node);
        return 1;
    }
    return 0;
}

void Util_ListFree(PointerList* list)
{
    if (!list)
        return;
    PointerListNode* node = list->Next;
    while (node) {
        PointerListNode* next = node->Next;
        free(node);
        node = next;
    }
    free(list);
}
