// The recipients of one send: the ids of a dialog's recipient text, walked
// one at a time by the send loop, which notes for each whether its message
// went out. Pure computation.
#pragma once

#include <cstddef>

// Ids longer than this are counted but never sent to.
const size_t kRecipientMaxIdLength = 50;

struct CRecipientNode {
    unsigned char Valid;    // 1 for an accepted id
    int Flag;               // always 1
    unsigned char Sent;     // 1 once its message went out, 0 when it failed
    char* Id;               // owned copy
    char Message[100];      // room for a message of its own
    CRecipientNode* Next;
};

class CRecipientList {
public:
    CRecipientList();
    ~CRecipientList();
    CRecipientList(const CRecipientList&) = delete;
    CRecipientList& operator=(const CRecipientList&) = delete;

    // Frees every node; counters, head, tail and cursor to 0.
    void Reset();
    void FreeNodes();

    // Splits at blanks, commas, semicolons and tabs and adds every id of
    // at most kRecipientMaxIdLength characters. False for a null text or
    // when a node cannot be made.
    bool AddFromText(const char* text);
    // Appends a node for the id (every id is accepted); null without memory.
    CRecipientNode* Add(const char* id);

    // The head (or with validOnly the first valid node) as the cursor.
    CRecipientNode* First(bool validOnly);
    // The node after the cursor (the next valid one with validOnly); at the
    // end the cursor becomes null.
    CRecipientNode* Next(bool validOnly);
    CRecipientNode* Current() const { return m_Cursor; }

    int Counted() const { return m_Counted; }
    int TooLong() const { return m_TooLong; }
    int Added() const { return m_Added; }

private:
    int m_Counted;
    int m_TooLong;
    int m_Reserved;
    int m_Added;
    CRecipientNode* m_Head;
    CRecipientNode* m_Tail;
    CRecipientNode* m_Cursor;
};
