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
    const char* GetValue() const { return m_Value; }
    int GetLength() const { return m_Length; }

private:
    friend class CPPCPParser;
    // An item of a parser points into the parser's text store.
    void Point(const char* key, const char* value, size_t length);

    const char* m_Key;
    const char* m_Value;
    int m_Length;
    // An item made on its own holds its key and value in one block at m_Key;
    // a parser's items point into the parser's store.
    bool m_Owned;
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
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    // Items in the order received or added; null outside 0..count-1.
    const CItemData* GetItem(int index) const
    {
        return index >= 0 && index < GetItemCount() ? m_Items[static_cast<size_t>(index)] : nullptr;
    }
    int IsValid() const { return m_Valid; }

    int SetURL(const char* text);

    static int ChecknGetRawLength(const char* text);
    size_t GetTotalItemLen() const;
    size_t GetBaseURLLen() const;

private:
    const CItemData* FindItem(const char* key) const;
    // The next free item of the pool.
    CItemData* NewItem();
    // Makes the pool's next count items one block.
    void ReserveItems(size_t count);
    // Room for size bytes in the text store, which never moves what it holds.
    char* KeepRoom(size_t size);

    std::string m_Text;
    std::string m_Host;
    bool m_HasHost;
    uint16_t m_Port;
    std::string m_Command;
    int m_Valid;
    // Items in order, held by the pool: a list reply brings a hundred
    // thousand of them, and one allocation each is what decoding it cost.
    std::vector<CItemData*> m_Items;
    std::vector<std::unique_ptr<CItemData[]>> m_Pool;
    size_t m_PoolBlock = 0;  // items in the last block
    size_t m_PoolFree = 0;   // unused items at its end
    // Keys and values, NUL-terminated: a received message is copied here
    // once, not a string per value (a list reply has tens of thousands).
    std::vector<std::unique_ptr<char[]>> m_Store;
    size_t m_StoreFree = 0;  // unused bytes at the end of the last block
    char* m_StoreNext = nullptr;
};
