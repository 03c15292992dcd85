#include "HostLookup.h"

#include <cstring>

CAsyncDB::CAsyncDB()
    : m_Result(new char[ResultSize]), m_Receiver(nullptr), m_UserValue(0), m_State(STATE_IDLE),
      m_Task(nullptr), m_LastError(0)
{
}

CAsyncDB::~CAsyncDB()
{
    StopLookup();
    delete[] m_Result;
}

int CAsyncDB::StartLookup(CAsyncDBCallback* receiver, int userValue)
{
    if (m_State == STATE_PENDING) {
        m_LastError = 1;
        return 1;
    }
    m_State = STATE_PENDING;
    HANDLE task = StartWinsockLookup();
    if (!task) {
        m_State = STATE_IDLE;
        m_LastError = WSAGetLastError();
        return m_LastError;
    }
    m_Task = task;
    m_Receiver = receiver;
    m_UserValue = userValue;
    Register(reinterpret_cast<UINT_PTR>(task), WSC_KIND_TASK);
    m_LastError = 0;
    return 0;
}

int CAsyncDB::StopLookup()
{
    if (m_State != STATE_PENDING) {
        m_LastError = 2;
        return 2;
    }
    m_State = STATE_IDLE;
    Deregister(reinterpret_cast<UINT_PTR>(m_Task), WSC_KIND_TASK);
    m_Receiver = nullptr;
    m_UserValue = 0;
    int error = 0;
    if (WSACancelAsyncRequest(m_Task) == SOCKET_ERROR) {
        error = WSAGetLastError();
        // The request had ended already.
        if (error == WSAEINVAL || error == WSAEALREADY)
            error = 0;
    }
    m_Task = nullptr;
    m_LastError = error;
    return error;
}

void CAsyncDB::WinsockEventCallback(HWND, UINT, WPARAM, LPARAM lParam)
{
    Deregister(reinterpret_cast<UINT_PTR>(m_Task), WSC_KIND_TASK);
    m_Task = nullptr;
    int error = WSAGETASYNCERROR(lParam);
    m_State = error ? STATE_IDLE : STATE_DONE;
    m_LastError = error;
    CAsyncDBCallback* receiver = m_Receiver;
    int userValue = m_UserValue;
    m_Receiver = nullptr;
    if (receiver)
        receiver->AsyncDBCallback(userValue, error);
}

CHost::CHost() : m_NextAddr(0) {}

CHost::CHost(const char* host, CAsyncDBCallback* receiver, int userValue) : m_NextAddr(0)
{
    StartLookup(host, receiver, userValue);
}

int CHost::StartLookup(const char* host, CAsyncDBCallback* receiver, int userValue)
{
    if (State() == STATE_PENDING)
        return CAsyncDB::StartLookup(receiver, userValue);
    m_Host = host ? host : "";
    m_NextAddr = 0;
    return CAsyncDB::StartLookup(receiver, userValue);
}

HANDLE CHost::StartWinsockLookup()
{
    return WSAAsyncGetHostByName(GetEventWindow(), WSC_MSG_HOSTLOOKUP, m_Host.c_str(), m_Result,
                                 ResultSize);
}

CSockAddr CHost::AddrAt(int index, int* found) const
{
    *found = 0;
    if (State() != STATE_DONE)
        return CSockAddr(0, 0);
    const hostent* answer = reinterpret_cast<const hostent*>(m_Result);
    if (answer->h_addrtype != AF_INET || answer->h_length != 4 || !answer->h_addr_list)
        return CSockAddr(0, 0);
    for (int i = 0; i < index; ++i) {
        if (!answer->h_addr_list[i])
            return CSockAddr(0, 0);
    }
    const char* raw = answer->h_addr_list[index];
    if (!raw)
        return CSockAddr(0, 0);
    in_addr address;
    memcpy(&address, raw, sizeof address);
    *found = 1;
    return CSockAddr(0, ntohl(address.s_addr));
}

CSockAddr CHost::FirstAddr(int* found)
{
    CSockAddr address = AddrAt(0, found);
    if (*found)
        m_NextAddr = 1;
    return address;
}

CSockAddr CHost::NextAddr(int* found)
{
    CSockAddr address = AddrAt(m_NextAddr, found);
    if (*found)
        ++m_NextAddr;
    return address;
}
