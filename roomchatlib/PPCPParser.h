// PPCP messages: one line shaped like a URL with the scheme "ppcp", whose
// item values carry their byte length. Pure computation: no windows.h.
#pragma once

#include "RoomChatLibApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ROOMCHATLIB_API CItemData {
public:
    CItemData();
    // length 0 takes the value's own text length.
    CItemData(const char* key, const char* value, int length);
    ~CItemData();
    CItemData(const CItemData&) = delete;
    CItemData& operator=(const CItemData&) = delete;

    const char* GetKey() const { return m_Key; }
    const char* GetValue() const { return m_Key + m_ValueAt; }
    int GetLength() const { return m_Length; }

private:
    friend class CPPCPParser;
    // An item of a parser points into the parser's text; the value always
    // follows its key.
    void Point(const char* key, const char* value, size_t length);
    // Takes over another item of the same parser (items move when one is
    // deleted before them).
    void TakeFrom(CItemData& other);

    // 16 bytes: a list reply holds a hundred thousand items.
    const char* m_Key;
    int m_Length;
    uint32_t m_ValueAt : 31;  // the value's offset from the key
    // An item made on its own holds its key and value in one block at m_Key;
    // a parser's items point into the parser's text.
    uint32_t m_Owned : 1;
};

class ROOMCHATLIB_API CPPCPParser {
public:
    CPPCPParser();
    explicit CPPCPParser(const char* text);
    CPPCPParser(const char* command, const char* host, uint16_t port);
    ~CPPCPParser();
    CPPCPParser(const CPPCPParser&) = delete;
    CPPCPParser& operator=(const CPPCPParser&) = delete;

    void ReSet();

    int AddValue(const char* key, const char* value, int length);
    int AddValue(const char* key, int value);
    int SetValue(const char* key, const char* value, int length);
    int SetValue(const char* key, int value);
    int DelKey(const char* key);

    // The text stays the parser's; the first call fixes it until ReSet.
    int GetURL(char** text, int* length, int withLength);
    // A copy from malloc, freed by the caller with free.
    int GetAllocURL(char** text, int* length, int withLength);

    int GetValue(const char* key, char** value, int* length) const;
    int GetValue(const char* key, int* value) const;
    // Numbers outside 0..65535 are refused rather than cut to 16 bits.
    int GetValue(const char* key, uint16_t* value) const;

    // Never null: a message without a command gives "", which names no command.
    const char* GetCommand() const { return m_Command.c_str(); }
    const char* GetIPAddress() const { return m_HasHost ? m_Host.c_str() : nullptr; }
    uint16_t GetPort() const { return m_Port; }
    int GetItemCount() const { return static_cast<int>(m_Count); }
    // Items in the order received or added; null outside 0..count-1.
    const CItemData* GetItem(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < m_Count ? &At(static_cast<size_t>(index)) : nullptr;
    }
    int IsValid() const { return m_Valid; }

    int SetURL(const char* text);
    // Reads a received line in place, into an empty message: the message
    // takes over the line's buffer and ends its keys and values with NULs
    // there, so a long list is neither copied nor kept twice. *line gets an
    // empty text.
    int TakeURL(std::string* line);
    // The taken line, for whoever keeps values of the message beyond it:
    // holding it keeps them readable. Null when nothing was taken.
    std::shared_ptr<std::string> GetTakenLine() const { return m_Taken; }
    // The taken line's buffer back for the next line, unless someone else
    // holds it; the message is empty afterwards.
    void ReturnText(std::string* line);

    static int ChecknGetRawLength(const char* text);
    size_t GetTotalItemLen() const;
    size_t GetBaseURLLen() const;

private:
    // Reads text; with own (text itself, writable) the items are read in
    // place, else from a copy in the store.
    int Read(const char* text, size_t size, char* own);
    const CItemData* FindItem(const char* key) const;
    // Items live in blocks that never move, found by their place: a short
    // message has one small block, a long one blocks of BlockItems.
    static const size_t FirstItems = 32;
    static const size_t BlockShift = 12;
    static const size_t BlockItems = size_t(1) << BlockShift;
    CItemData& At(size_t index) const
    {
        if (index < FirstItems)
            return m_Pool[0][index];
        index -= FirstItems;
        return m_Pool[1 + (index >> BlockShift)][index & (BlockItems - 1)];
    }
    // A new item after the last.
    CItemData* NewItem();
    // Room for size bytes in the text store, which never moves what it holds.
    char* KeepRoom(size_t size);

    std::string m_Text;
    std::shared_ptr<std::string> m_Taken;  // a line read in place
    std::string m_Host;
    bool m_HasHost;
    uint16_t m_Port;
    std::string m_Command;
    int m_Valid;
    // Items in order: a list reply brings a hundred thousand of them, and
    // one allocation each, or a list of pointers to them, is what reading
    // it cost.
    std::vector<std::unique_ptr<CItemData[]>> m_Pool;
    size_t m_Count = 0;
    // Keys and values, NUL-terminated: a received message is copied here
    // once, not a string per value (a list reply has tens of thousands).
    std::vector<std::unique_ptr<char[]>> m_Store;
    size_t m_StoreFree = 0;  // unused bytes at the end of the last block
    char* m_StoreNext = nullptr;
};
