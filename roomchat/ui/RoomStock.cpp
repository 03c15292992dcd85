#include "RoomStock.h"

#include "RoomIds.h"
#include "StockAddress.h"
#include "StockList.h"

#include <cstdio>

namespace {

const size_t kLookupTextSize = 100;

}  // namespace

struct CRoomStock::Records {
    Stock_SearchStruct Search;
    Stock_SearchStruct Lookup;
    char LookupText[kLookupTextSize];
};

CRoomStock::CRoomStock(HWND room) : m_room(room) {}

CRoomStock::~CRoomStock()
{
    if (m_list && IsWindow(m_list))
        DestroyWindow(m_list);
    if (m_records) {
        m_records->Search.Window = nullptr;
        m_records->Lookup.Window = nullptr;
    }
}

CRoomStock::Records* CRoomStock::Get()
{
    // Process memory, not the library's: the owner may hold the records
    // after the room and the library are gone.
    if (!m_records)
        m_records = static_cast<Records*>(LocalAlloc(LPTR, sizeof(Records)));
    return m_records;
}

bool CRoomStock::AskSearch(HWND owner)
{
    Records* records = Get();
    if (!records)
        return false;
    records->Search.Window = m_room;
    records->Search.Message = WM_COMMAND;
    records->Search.WParam = kRoomCmdStockChosen;
    PostMessageA(owner, WM_COMMAND, CHAT_COMMAND_STOCKSEARCH, reinterpret_cast<LPARAM>(&records->Search));
    return true;
}

HWND CRoomStock::OpenList(HWND owner, const char* text)
{
    Records* records = Get();
    if (!records)
        return nullptr;
    if (m_list && IsWindow(m_list))
        DestroyWindow(m_list);
    snprintf(records->LookupText, sizeof records->LookupText, "%s", text ? text : "");
    records->Lookup.Text = records->LookupText;
    m_list = StockList_Open(m_room, owner, &records->Lookup);
    return m_list;
}

bool CRoomStock::Chosen(LPARAM record, const char* base)
{
    const Stock_SearchStruct* answer = reinterpret_cast<const Stock_SearchStruct*>(record);
    std::string code;
    if (m_records && answer == &m_records->Search) {
        // The owner's buffers are read once and given back.
        if (m_records->Search.Code)
            code = m_records->Search.Code;
        for (char** buffer : {&m_records->Search.Text, &m_records->Search.Code}) {
            if (*buffer)
                LocalFree(*buffer);
            *buffer = nullptr;
        }
    } else if (answer && m_list && answer->Window == m_list) {
        if (answer->Code)
            code = answer->Code;
    } else {
        return false;
    }
    const std::string address = StockAddress_Build(base, code.c_str());
    if (address.empty())
        return false;
    m_address = address;
    m_pending = true;
    return true;
}

std::string CRoomStock::TakePending()
{
    if (!m_pending)
        return std::string();
    m_pending = false;
    return m_address;
}
