// A room's stock parts: the owner's stock-code search (command 52042), its
// answer (command 1128) and the stock list (message 4033). The chosen
// stock's information address waits for the room's timer, which puts it
// into the input line for the user to share.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

#include "ChatApi.h"

class CRoomStock {
public:
    explicit CRoomStock(HWND room);
    // Closes the list; the records stay with the process for the owner.
    ~CRoomStock();

    // Asks the owner for its search dialog; false when there is no record.
    bool AskSearch(HWND owner);
    // Opens the stock list for a text (a second one replaces the first).
    HWND OpenList(HWND owner, const char* text);
    // An answer: the owner's search or the list. Builds the address from
    // the base of the stock information pages; false for a record that is
    // neither or names no code.
    bool Chosen(LPARAM record, const char* base);
    // The address waiting for the input line, handed out once.
    std::string TakePending();
    const std::string& Address() const { return m_address; }

private:
    struct Records;
    Records* Get();

    HWND m_room;
    HWND m_list = nullptr;
    Records* m_records = nullptr;
    std::string m_address;
    bool m_pending = false;
};
