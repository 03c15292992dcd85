// Byte ranges of a response: one range as a plain 206, several as
// multipart/byteranges, each part's head queued before its bytes.
#include "CoreInternal.h"
#include "HttpDate.h"

#include <cstring>

namespace {

// If-Range names the current validator: the strong entity tag, or the
// Last-Modified date itself.
bool IfRangeHolds(request_rec* r)
{
    const char* ifRange = ap_table_get(r->headers_in, "If-Range");
    if (!ifRange)
        return true;
    if (ifRange[0] == '"' || strncmp(ifRange, "W/", 2) == 0) {
        const char* etag = ap_table_get(r->headers_out, "ETag");
        return etag && etag[0] == '"' && strcmp(etag, ifRange) == 0;
    }
    const char* lastModified = ap_table_get(r->headers_out, "Last-Modified");
    time_t asked, current;
    return lastModified && HttpDate_Parse(ifRange, &asked) && HttpDate_Parse(lastModified, &current)
           && asked == current;
}

} // namespace

int ap_set_byterange(request_rec* r)
{
    CRequest* req = Request_Of(r);
    if (r->method_number != M_GET || req->ContentLength <= 0 || !IfRangeHolds(r))
        return 0;
    if (!Range_Parse(ap_table_get(r->headers_in, "Range"), req->ContentLength, &req->Ranges))
        return 0;
    req->Status = 206;
    req->NextRange = 0;
    char text[96];
    if (req->Ranges.size() == 1) {
        const CByteRange& one = req->Ranges[0];
        snprintf(text, sizeof text, "bytes %lld-%lld/%lld", one.Offset, one.Offset + one.Length - 1,
                 req->ContentLength);
        ap_table_set(r->headers_out, "Content-Range", text);
        return 1;
    }
    snprintf(text, sizeof text, "%llx%lx", static_cast<unsigned long long>(req->Mtime),
             static_cast<unsigned long>(GetTickCount()));
    req->Boundary = text;
    req->PartType = r->content_type ? r->content_type : "application/octet-stream";
    r->content_type = ap_pstrcat(r->pool, "multipart/byteranges; boundary=", text, nullptr);
    return 1;
}

int ap_each_byterange(request_rec* r, long long* offset, long long* length)
{
    CRequest* req = Request_Of(r);
    bool multi = !req->Boundary.empty();
    if (req->NextRange >= req->Ranges.size()) {
        if (multi && req->NextRange == req->Ranges.size()) {
            ap_rputs(("\r\n--" + req->Boundary + "--\r\n").c_str(), r);
            ++req->NextRange;
        }
        return 0;
    }
    const CByteRange& range = req->Ranges[req->NextRange++];
    if (multi) {
        char part[256];
        snprintf(part, sizeof part, "\r\n--%s\r\nContent-Type: %s\r\nContent-Range: bytes %lld-%lld/%lld\r\n\r\n",
                 req->Boundary.c_str(), req->PartType.c_str(), range.Offset,
                 range.Offset + range.Length - 1, req->ContentLength);
        ap_rputs(part, r);
    }
    *offset = range.Offset;
    *length = range.Length;
    return 1;
}
