// Response output: the module's writes are queued on the request, and the
// head is made when the handler is done, from what was really queued.
#include "CoreInternal.h"
#include "HttpDate.h"

#include <cstring>
#include <io.h>

namespace {

const char* Reason(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Request Entity Too Large";
    case 414: return "Request-URI Too Long";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 505: return "HTTP Version Not Supported";
    }
    // The peers' own codes (602, 671...) go out as they are.
    return "Status";
}

bool IsFraming(const char* name)
{
    return _stricmp(name, "Content-Length") == 0 || _stricmp(name, "Transfer-Encoding") == 0
           || _stricmp(name, "Connection") == 0 || _stricmp(name, "Content-Type") == 0;
}

std::string Allow(int allowed)
{
    static const char* const names[] = {"GET, HEAD", "PUT", "POST", "DELETE", "OPTIONS"};
    std::string out;
    for (int m = 0; m < M_INVALID; ++m)
        if (allowed & (1 << m))
            out += (out.empty() ? "" : ", ") + std::string(names[m]);
    return out;
}

std::string Head(int status, const CRequest* r, bool keepAlive, long long length, bool withBody)
{
    char line[64];
    snprintf(line, sizeof line, "HTTP/1.1 %d %s\r\n", status, Reason(status));
    std::string head = line;
    head += "Date: " + HttpDate_Format(time(nullptr)) + "\r\n";
    if (r) {
        for (const auto& e : r->headers_out->Entries)
            if (!IsFraming(e.first))
                head += std::string(e.first) + ": " + e.second + "\r\n";
        if (r->allowed && (status == 405 || r->method_number == M_OPTIONS))
            head += "Allow: " + Allow(r->allowed) + "\r\n";
        if (r->content_type && withBody)
            head += std::string("Content-Type: ") + r->content_type + "\r\n";
    }
    // A 304 stands for a body it does not carry, so it names no length.
    if (status != 304)
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!keepAlive)
        head += "Connection: close\r\n";
    else if (r && r->Minor == 0)
        head += "Connection: Keep-Alive\r\n";
    head += "\r\n";
    return head;
}

} // namespace

void Output_Release(std::vector<COutItem>* items)
{
    for (COutItem& item : *items)
        if (item.File)
            CloseHandle(item.File);
    items->clear();
}

void ap_send_http_header(request_rec* r)
{
    Request_Of(r)->HeaderSent = true;
}

int ap_rwrite(const void* buf, int nbyte, request_rec* r)
{
    if (nbyte < 0)
        return -1;
    CRequest* req = Request_Of(r);
    if (req->Output.empty() || req->Output.back().File)
        req->Output.emplace_back();
    req->Output.back().Data.append(static_cast<const char*>(buf), static_cast<size_t>(nbyte));
    return nbyte;
}

int ap_rputs(const char* str, request_rec* r)
{
    return ap_rwrite(str, static_cast<int>(strlen(str)), r);
}

long long ap_send_fd_length(FILE* f, request_rec* r, long long length)
{
    CRequest* req = Request_Of(r);
    int fd = _fileno(f);
    long long pos = _ftelli64(f);
    long long size = _filelengthi64(fd);
    if (pos < 0 || size < 0)
        return -1;
    long long left = size > pos ? size - pos : 0;
    if (length < 0 || length > left)
        length = left;
    if (length == 0)
        return 0;
    // Our own handle, so the module may close its FILE while the bytes are
    // still going out over the next steps.
    HANDLE dup = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(fd)),
                         GetCurrentProcess(), &dup, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return -1;
    COutItem item;
    item.File = dup;
    item.Offset = pos;
    item.Length = length;
    req->Output.push_back(std::move(item));
    _fseeki64(f, pos + length, SEEK_SET);
    return length;
}

long long ap_send_fd(FILE* f, request_rec* r)
{
    return ap_send_fd_length(f, r, -1);
}

std::vector<COutItem> Response_Finish(CRequest* r, int status, bool keepAlive)
{
    std::vector<COutItem> out;
    if (status != OK && !r->HeaderSent) {
        Output_Release(&r->Output);
        COutItem head;
        head.Data = Response_Error(status, r, keepAlive);
        out.push_back(std::move(head));
        return out;
    }
    long long total = 0;
    for (const COutItem& item : r->Output)
        total += item.File ? item.Length : static_cast<long long>(item.Data.size());
    COutItem head;
    head.Data = Head(r->Status, r, keepAlive, total, true);
    out.push_back(std::move(head));
    if (r->HeaderOnly)
        Output_Release(&r->Output);
    for (COutItem& item : r->Output)
        out.push_back(std::move(item));
    r->Output.clear();
    return out;
}

std::string Response_Error(int status, const CRequest* r, bool keepAlive)
{
    return Head(status, r, keepAlive, 0, false);
}
