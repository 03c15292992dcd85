// Growable array and doubly linked list of untyped pointers. Neither owns
// what it points to.
#pragma once

#include <cstddef>

class CPointerArray {
public:
    CPointerArray();
    ~CPointerArray();
    CPointerArray(const CPointerArray&) = delete;
    CPointerArray& operator=(const CPointerArray&) = delete;

    bool RemoveAll();
    void* GetAt(int index) const;
    // No upper-bound test: reads any slot of the storage block.
    void* ElementAt(int index) const;
    bool Grow(int count);
    int Add(void* item);
    bool RemoveAt(int index, int count = 1);

    int GetLast() const { return m_Last; }
    int GetSize() const { return m_Last + 1; }
    int GetCapacity() const { return m_Capacity; }

private:
    int m_Last;
    int m_Capacity;
    void** m_Cursor;
    void** m_Items;
};

struct PointerListNode {
    void* Data;
    PointerListNode* Next;
    PointerListNode* Prev;
};
// The head node: Next is the first node, Prev the last.
typedef PointerListNode PointerList;

PointerList* Util_ListNew();
int Util_ListAddHead(PointerList* list, void* data);
int Util_ListRemove(PointerList* list, void* data);
void Util_ListFree(PointerList* list);
