#include "Connection.h"
#include "HttpText.h"
#include "RequestHead.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const long long kMaxBody = 1024 * 1024;
// After the last response, unread input is drained this long so that the
// client gets the answer rather than a reset.
const DWORD kLingerMs = 2000;
const size_t kReceiveBudget = 64 * 1024;
// A file goes out in slices of this size: under Wine each read and send
// costs a round trip to the server, whatever its size.
const size_t kFileSlice = 256 * 1024;

bool HasToken(const char* value, const char* token)
{
    if (!value)
        return false;
    for (const std::string& item : Text_SplitList(value))
        if (_stricmp(item.c_str(), token) == 0)
            return true;
    return false;
}

} // namespace

CConnection::CConnection(SOCKET s, const char* ip, DWORD now)
    : m_Socket(s), m_Ip(ip), m_LastActivity(now), m_HeadStart(now)
{
    m_Conn.remote_ip = m_Ip.c_str();
}

CConnection::~CConnection()
{
    Request_Destroy(m_Request);
    Output_Release(&m_Out);
    closesocket(m_Socket);
}

bool CConnection::Step(DWORD now, bool readable, DWORD sendMs, bool* worked)
{
    bool progress = false;
    if (m_State == Lingering) {
        if (!readable)
            return true;
        char sink[4096];
        int n = recv(m_Socket, sink, sizeof sink, 0);
        return n > 0 || (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK);
    }
    if (m_State != Writing && readable) {
        int r = Receive(&progress);
        if (r < 0)
            return false;
        if (r == 0)
            m_PeerClosed = true;
    }
    Process();
    while (!m_Out.empty() || !m_Pending.empty()) {
        if (!Send(sendMs, &progress))
            return false;
        if (!OutputDone() || m_State != Writing)
            break;
        Output_Release(&m_Out);
        m_OutIndex = 0;
        // A client that asked to close was answered a request read whole
        // and may send nothing more: closing now spares its connection the
        // wait and the calls of a lingering close.
        if (!m_KeepAlive && m_ReadWhole && m_In.empty())
            return false;
        if (!m_KeepAlive || m_PeerClosed) {
            shutdown(m_Socket, SD_SEND);
            m_State = Lingering;
            m_LingerStart = now;
            break;
        }
        m_State = ReadingHead;
        m_HeadStart = now;
        Process();
    }
    if (m_PeerClosed && (m_State == ReadingHead || m_State == ReadingBody))
        return false;
    if (progress) {
        m_LastActivity = now;
        *worked = true;
    }
    return true;
}

bool CConnection::Expired(DWORD now, const CTimeLimits& limits) const
{
    if (m_State == Lingering)
        return now - m_LingerStart > kLingerMs;
    // A byte now and then keeps a connection from going idle, never its
    // head from being due.
    if (m_State == ReadingHead && now - m_HeadStart > limits.HeadMs)
        return true;
    return now - m_LastActivity > limits.IdleMs;
}

bool CConnection::WaitingForHead(DWORD* since) const
{
    *since = m_HeadStart;
    return m_State == ReadingHead;
}

int CConnection::Receive(bool* progress)
{
    char buf[16384];
    size_t taken = 0;
    while (taken < kReceiveBudget) {
        int n = recv(m_Socket, buf, sizeof buf, 0);
        if (n == 0)
            return 0;
        if (n < 0)
            return WSAGetLastError() == WSAEWOULDBLOCK ? 1 : -1;
        m_In.append(buf, static_cast<size_t>(n));
        taken += static_cast<size_t>(n);
        *progress = true;
        // A short read took all there was; asking again would only hear
        // "would block", and every socket call is dear under Wine.
        if (static_cast<size_t>(n) < sizeof buf)
            break;
    }
    return 1;
}

void CConnection::Process()
{
    for (;;) {
        if (m_State == ReadingHead) {
            // Stray line ends between requests are allowed and skipped.
            size_t start = m_In.find_first_not_of("\r\n");
            m_In.erase(0, start == std::string::npos ? m_In.size() : start);
            if (m_In.empty())
                return;
            size_t headLen = 0;
            int scan = Head_Scan(m_In.data(), m_In.size(), &headLen);
            if (scan == 0)
                return;
            if (scan != 1) {
                Refuse(scan);
                return;
            }
            StartRequest(headLen);
            if (m_State != ReadingBody)
                return;
        } else if (m_State == ReadingBody && m_Chunked) {
            CChunkedDecoder::EResult result = m_Chunked->Feed(&m_In, &m_Request->Body);
            if (result == CChunkedDecoder::NeedMore)
                return;
            m_Chunked.reset();
            if (result == CChunkedDecoder::Done)
                Finish(Request_RunHandler(m_Request), m_KeepAlive);
            else
                Finish(result == CChunkedDecoder::TooLarge ? HTTP_REQUEST_ENTITY_TOO_LARGE : HTTP_BAD_REQUEST, false);
            return;
        } else if (m_State == ReadingBody) {
            size_t take = static_cast<size_t>(std::min<long long>(m_BodyLeft, static_cast<long long>(m_In.size())));
            m_Request->Body.append(m_In, 0, take);
            m_In.erase(0, take);
            m_BodyLeft -= static_cast<long long>(take);
            if (m_BodyLeft > 0)
                return;
            m_ReadWhole = true;
            Finish(Request_RunHandler(m_Request), m_KeepAlive);
            return;
        } else {
            return;
        }
    }
}

void CConnection::StartRequest(size_t headLen)
{
    m_ReadWhole = false;
    CRequestHead head;
    int status = Head_Parse(m_In.data(), headLen, &head);
    m_In.erase(0, headLen);
    if (status != OK) {
        Refuse(status);
        return;
    }
    m_Request = new CRequest();
    status = Request_Create(m_Request, &m_Conn, head);
    const char* connection = ap_table_get(m_Request->headers_in, "Connection");
    m_KeepAlive = head.Minor >= 1 ? !HasToken(connection, "close") : HasToken(connection, "keep-alive");

    long long length = 0;
    int hasLength = Head_ContentLength(head, &length);
    const char* transfer = ap_table_get(m_Request->headers_in, "Transfer-Encoding");
    if (status == OK)
        status = Request_RunHooks(m_Request);
    bool chunked = transfer && _stricmp(transfer, "chunked") == 0;
    if (status == OK && hasLength < 0 && !chunked)
        status = HTTP_BAD_REQUEST;
    else if (status == OK && transfer && !chunked)
        status = 501;
    else if (status == OK && !chunked && length > kMaxBody)
        status = HTTP_REQUEST_ENTITY_TOO_LARGE;
    if (status != OK) {
        // The body, if any, was never read, so nothing more on this
        // connection can be told apart from it.
        bool keep = m_KeepAlive && length == 0 && !transfer && hasLength >= 0;
        Finish(status, keep);
        return;
    }
    if (chunked) {
        // A length beside the chunks is not to be trusted, nor is the
        // framing of whatever follows on this connection.
        if (hasLength)
            m_KeepAlive = false;
        m_Chunked.reset(new CChunkedDecoder(static_cast<size_t>(kMaxBody)));
        length = 0;
    }
    if (length > 0 || chunked) {
        const char* expect = ap_table_get(m_Request->headers_in, "Expect");
        if (expect && _stricmp(expect, "100-continue") != 0) {
            Finish(417, false);
            return;
        }
        if (expect && head.Minor >= 1) {
            COutItem go;
            go.Data = "HTTP/1.1 100 Continue\r\n\r\n";
            m_Out.push_back(std::move(go));
        }
    }
    m_BodyLeft = length;
    m_State = ReadingBody;
}

void CConnection::Finish(int status, bool keepAlive)
{
    m_KeepAlive = keepAlive;
    std::vector<COutItem> out = Response_Finish(m_Request, status, keepAlive);
    for (COutItem& item : out)
        m_Out.push_back(std::move(item));
    Request_Destroy(m_Request);
    m_Request = nullptr;
    m_State = Writing;
}

void CConnection::Refuse(int status)
{
    m_In.clear();
    COutItem item;
    item.Data = Response_Error(status, nullptr, false);
    m_Out.push_back(std::move(item));
    m_KeepAlive = false;
    m_State = Writing;
}

bool CConnection::OutputDone() const
{
    return m_OutIndex >= m_Out.size() && m_PendingPos >= m_Pending.size();
}

bool CConnection::Fill()
{
    // Consecutive items go out together, so that a head and a short body
    // take one send.
    while (m_OutIndex < m_Out.size() && m_Pending.size() < kFileSlice) {
        COutItem& item = m_Out[m_OutIndex];
        if (!item.File) {
            m_Pending += item.Data;
            item.Data.clear();
            ++m_OutIndex;
            continue;
        }
        const size_t at = m_Pending.size();
        const size_t size = static_cast<size_t>(std::min<long long>(item.Length, static_cast<long long>(kFileSlice - at)));
        m_Pending.resize(at + size);
        OVERLAPPED where = {};
        where.Offset = static_cast<DWORD>(item.Offset & 0xFFFFFFFF);
        where.OffsetHigh = static_cast<DWORD>(item.Offset >> 32);
        DWORD got = 0;
        // A file that shrank since its length went out cannot fill the
        // promised body; only closing tells the client.
        if (!ReadFile(item.File, &m_Pending[at], static_cast<DWORD>(size), &got, &where) || got != size)
            return false;
        item.Offset += static_cast<long long>(size);
        item.Length -= static_cast<long long>(size);
        if (item.Length == 0) {
            CloseHandle(item.File);
            item.File = nullptr;
            ++m_OutIndex;
        }
    }
    return true;
}

bool CConnection::Send(DWORD budgetMs, bool* progress)
{
    const DWORD start = GetTickCount();
    m_SendsOn = false;
    for (;;) {
        if (m_PendingPos >= m_Pending.size()) {
            m_Pending.clear();
            m_PendingPos = 0;
            if (m_OutIndex >= m_Out.size())
                return true;
            if (GetTickCount() - start > budgetMs) {
                m_SendsOn = true;
                return true;
            }
            if (!Fill())
                return false;
            continue;
        }
        size_t left = m_Pending.size() - m_PendingPos;
        int n = send(m_Socket, m_Pending.data() + m_PendingPos, static_cast<int>(std::min<size_t>(left, INT_MAX)), 0);
        if (n < 0)
            return WSAGetLastError() == WSAEWOULDBLOCK;
        m_PendingPos += static_cast<size_t>(n);
        *progress = true;
    }
}
