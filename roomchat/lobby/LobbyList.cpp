#include "LobbyList.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

const LobbyText NoValue = {"novalue", 7};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameKey(const char* stored, const char* key)
{
    for (; *key; ++stored, ++key) {
        if (Lower(*stored) != Lower(*key))
            return false;
    }
    return *stored == '\0';
}

std::string LowerKey(const char* key)
{
    std::string lower(key);
    for (char& c : lower)
        c = Lower(c);
    return lower;
}

// A list reply carries a hundred thousand items, and the server sends them
// in the order they are read: each look-up takes the next item when its
// key is the one asked for, so the reading is one pass over the items. An
// item passed over is kept by key for a later look-up, which therefore
// still finds the first of equal keys, as the parser does, whatever the
// order. (A table over every item cost a cache miss per item and per
// look-up, which was most of the decoding.)
class CKeyReader {
public:
    CKeyReader(const CPPCPParser& message, CLobbyStore* store) : m_Message(message), m_Store(store) {}

    const CItemData* Find(const char* key)
    {
        if (!m_Passed.empty()) {
            auto found = m_Passed.find(LowerKey(key));
            if (found != m_Passed.end())
                return found->second;
        }
        while (m_Next < m_Message.GetItemCount()) {
            const CItemData* item = m_Message.GetItem(m_Next++);
            if (SameKey(item->GetKey(), key))
                return item;
            m_Passed.emplace(LowerKey(item->GetKey()), item);
        }
        return nullptr;
    }

    bool Text(const char* key, LobbyText* out)
    {
        const CItemData* item = Find(key);
        if (!item)
            return false;
        *out = m_Store->Value(*item);
        return true;
    }

    bool Is(const char* key, const char* word, bool* out)
    {
        const CItemData* item = Find(key);
        if (!item)
            return false;
        *out = static_cast<size_t>(item->GetLength()) == strlen(word) &&
               memcmp(item->GetValue(), word, strlen(word)) == 0;
        return true;
    }

    bool Number(const char* key, int* out)
    {
        const CItemData* item = Find(key);
        if (!item)
            return false;
        long long value = strtoll(item->GetValue(), nullptr, 10);
        *out = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
        return true;
    }

private:
    const CPPCPParser& m_Message;
    CLobbyStore* m_Store;
    int m_Next = 0;
    // emplace keeps the first of equal keys.
    std::unordered_map<std::string, const CItemData*> m_Passed;
};

// Keys are made in a small buffer: "d3", "mc3", "m3i12". Written by hand:
// a formatted print per key cost more than the look-up it serves.
class CKeyText {
public:
    const char* operator()(const char* name, int index)
    {
        char* at = m_Text;
        while (*name)
            *at++ = *name++;
        *Digits(at, index) = '\0';
        return m_Text;
    }
    const char* operator()(int room, char letter, int member)
    {
        char* at = m_Text;
        *at++ = 'm';
        at = Digits(at, room);
        *at++ = letter;
        *Digits(at, member) = '\0';
        return m_Text;
    }

private:
    static char* Digits(char* at, int value)
    {
        unsigned n = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        if (value < 0)
            *at++ = '-';
        char reversed[10];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n);
        while (count)
            *at++ = reversed[--count];
        return at;
    }

    char m_Text[48];
};

bool ReadRoomMember(CKeyReader& keys, int room, int member, bool kv, LobbyMember* out)
{
    CKeyText MemberKey;
    bool read = keys.Text(MemberKey(room, 'i', member), &out->UserId) &&
                keys.Text(MemberKey(room, 'k', member), &out->Nick) &&
                keys.Text(MemberKey(room, 'n', member), &out->Name) &&
                keys.Text(MemberKey(room, 'b', member), &out->Birth) &&
                keys.Text(MemberKey(room, 'g', member), &out->Gender) &&
                keys.Text(MemberKey(room, 'z', member), &out->Zone) &&
                keys.Text(MemberKey(room, 'j', member), &out->Job) &&
                keys.Number(MemberKey(room, 'v', member), &out->Avatar) &&
                keys.Text(MemberKey(room, 'f', member), &out->ClientInfo) &&
                keys.Is(MemberKey(room, 'a', member), "host", &out->Host);
    if (!read)
        return false;
    if (kv) {
        out->Comment = NoValue;
        return true;
    }
    return keys.Text(MemberKey(room, 'c', member), &out->Comment);
}

bool ReadRoom(CKeyReader& keys, int index, bool kv, LobbyRoom* room, int* memberEntries)
{
    CKeyText Key;
    if (!keys.Text(Key("d", index), &room->RoomId) || !keys.Text(Key("t", index), &room->Title) ||
        !keys.Text(Key("y", index), &room->RoomType) || !keys.Number(Key("m", index), &room->MemberCount) ||
        !keys.Number(Key("l", index), &room->MemberLimit) || !keys.Number(Key("mc", index), memberEntries))
        return false;
    if (kv) {
        room->Host = LobbyText();
        room->Port = 0;
        return true;
    }
    return keys.Text(Key("a", index), &room->Host) && keys.Number(Key("p", index), &room->Port);
}

bool ReadWaiting(CKeyReader& keys, int index, bool kv, LobbyMember* out)
{
    CKeyText Key;
    bool read = keys.Text(Key("i", index), &out->UserId) && keys.Text(Key("k", index), &out->Nick) &&
                keys.Text(Key("n", index), &out->Name) && keys.Text(Key("b", index), &out->Birth) &&
                keys.Text(Key("g", index), &out->Gender) && keys.Text(Key("z", index), &out->Zone) &&
                keys.Text(Key("j", index), &out->Job) && keys.Text(Key("f", index), &out->ClientInfo);
    if (!read)
        return false;
    if (kv) {
        out->Comment = NoValue;
        return true;
    }
    return keys.Text(Key("c", index), &out->Comment);
}

// The entry at index, reused when an earlier reading left one there: a list
// read again into the same lists then writes into entries whose pages are
// touched already; on Wine fresh memory costs more than the reading.
template <class Entry>
Entry& Slot(std::vector<Entry>* entries, size_t index)
{
    if (index == entries->size())
        entries->emplace_back();
    return (*entries)[index];
}

}  // namespace

bool operator==(const LobbyText& a, const char* b)
{
    return strlen(b) == a.Length && memcmp(a.Text, b, a.Length) == 0;
}

bool operator==(const LobbyText& a, const std::string& b)
{
    return b.size() == a.Length && memcmp(a.Text, b.data(), a.Length) == 0;
}

void CLobbyStore::Reset(const CPPCPParser& message, size_t size)
{
    if (m_Line && m_Line.use_count() == 1) {
        m_Line->clear();
        if (m_Line->capacity() > m_Spare.capacity())
            m_Spare.swap(*m_Line);
    }
    m_Line = message.GetTakenLine();
    if (m_Line) {
        // Texts added later (the own entry) go to small blocks.
        m_Blocks.clear();
        m_FirstSize = 0;
        m_Free = 0;
        return;
    }
    if (m_Blocks.empty() || m_FirstSize < size) {
        m_Blocks.clear();
        m_FirstSize = std::max<size_t>(size, 256);
        m_Blocks.emplace_back(new char[m_FirstSize]);
    }
    m_Blocks.resize(1);
    m_Next = m_Blocks[0].get();
    m_Free = m_FirstSize;
}

LobbyText CLobbyStore::Value(const CItemData& item)
{
    // A value read in place ends with a NUL already.
    if (m_Line)
        return LobbyText{item.GetValue(), static_cast<uint32_t>(item.GetLength())};
    return Keep(item.GetValue(), static_cast<size_t>(item.GetLength()));
}

void CLobbyStore::TakeSpare(std::string* buffer)
{
    if (m_Spare.capacity() > buffer->capacity())
        buffer->swap(m_Spare);
    m_Spare = std::string();
}

LobbyText CLobbyStore::Keep(const char* text, size_t length)
{
    // Texts of a list never reach 4 GB: the line cap is far below.
    length = std::min<size_t>(length, UINT32_MAX - 1);
    if (length + 1 > m_Free) {
        // Texts added after a reading (the own entry) go in small blocks.
        const size_t block = std::max<size_t>(length + 1, 256);
        m_Blocks.emplace_back(new char[block]);
        m_Next = m_Blocks.back().get();
        m_Free = block;
    }
    char* kept = m_Next;
    memcpy(kept, text, length);
    kept[length] = '\0';
    m_Next += length + 1;
    m_Free -= length + 1;
    return LobbyText{kept, static_cast<uint32_t>(length)};
}

bool LBY_ReadLists(const CPPCPParser& message, bool kv, LobbyLists* lists)
{
    lists->LobbyCount = 0;
    size_t rooms = 0, waiting = 0;
    // Whatever the reading ends with, the lists hold what was read.
    struct Trim {
        LobbyLists* Lists;
        size_t* Rooms;
        size_t* Waiting;
        ~Trim()
        {
            Lists->Rooms.resize(*Rooms);
            Lists->Waiting.resize(*Waiting);
        }
    } trim{lists, &rooms, &waiting};
    // Every text read is a value of the message: their sizes bound the
    // store, when it copies them.
    size_t texts = 0;
    const bool inPlace = message.GetTakenLine() != nullptr;
    for (int i = 0; !inPlace && i < message.GetItemCount(); ++i)
        texts += static_cast<size_t>(message.GetItem(i)->GetLength()) + 1;
    lists->Store.Reset(message, texts);
    CKeyReader keys(message, &lists->Store);
    int roomCount = 0, waitingCount = 0;
    if (!keys.Number("cm", &lists->LobbyCount) || !keys.Number("cc", &roomCount) ||
        !keys.Number("sc", &waitingCount))
        return false;
    // A negative count reads nothing; a huge one stops at its first
    // missing key.
    for (int i = 0; i < roomCount; ++i) {
        LobbyRoom& room = Slot(&lists->Rooms, rooms);
        int entries = 0;
        if (!ReadRoom(keys, i, kv, &room, &entries))
            return false;
        ++rooms;
        // Each member takes at least ten items of the message, which bounds
        // the room this takes whatever the count claims.
        room.Members.reserve(static_cast<size_t>(std::max(0, std::min(entries, message.GetItemCount() / 10))));
        size_t members = 0;
        for (int j = 0; j < entries; ++j) {
            if (!ReadRoomMember(keys, i, j, kv, &Slot(&room.Members, members)))
                break;
            ++members;
        }
        room.Members.resize(members);
        if (members != static_cast<size_t>(std::max(0, entries)))
            return false;
    }
    for (int j = 0; j < waitingCount; ++j) {
        if (!ReadWaiting(keys, j, kv, &Slot(&lists->Waiting, waiting)))
            return false;
        ++waiting;
    }
    return true;
}

std::string LBY_AgeText(const std::string& birth, bool korean, int year, int month, int day)
{
    if (birth == "novalue")
        return std::string();
    if (birth.size() <= 2)
        return birth;
    if (birth.size() != 10)
        return std::string();
    for (size_t i = 0; i < 8; ++i) {
        if (birth[i] < '0' || birth[i] > '9')
            return std::string();
    }
    int born = atoi(birth.substr(0, 4).c_str());
    int bornMonth = atoi(birth.substr(4, 2).c_str());
    int bornDay = atoi(birth.substr(6, 2).c_str());
    int age = korean ? year - born + 1 : year - born - ((month < bornMonth || (month == bornMonth && day < bornDay)) ? 1 : 0);
    return age >= 0 ? std::to_string(age) : std::string();
}

int LBY_GenderImage(const std::string& gender, const std::string& female)
{
    if (gender == "novalue")
        return 2;
    return !female.empty() && gender.find(female) != std::string::npos ? 0 : 1;
}
