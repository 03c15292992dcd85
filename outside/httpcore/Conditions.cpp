// Validators of a response and the conditional request headers.
#include "CoreInternal.h"
#include "HttpDate.h"
#include "HttpText.h"

#include <cstring>

namespace {

time_t Now()
{
    return time(nullptr);
}

// Whether the list names the entity tag (or is "*"). The strong
// comparison of If-Match never matches a weak tag on either side.
bool ListMatches(const char* list, const char* etag, bool weak)
{
    if (!etag)
        return false;
    std::string tag = etag;
    bool tagWeak = tag.compare(0, 2, "W/") == 0;
    if (tagWeak)
        tag = tag.substr(2);
    for (std::string item : Text_SplitList(list)) {
        if (item == "*")
            return true;
        bool itemWeak = item.compare(0, 2, "W/") == 0;
        if (itemWeak)
            item = item.substr(2);
        if ((weak || (!tagWeak && !itemWeak)) && item == tag)
            return true;
    }
    return false;
}

} // namespace

time_t ap_update_mtime(request_rec* r, time_t dependency_mtime)
{
    CRequest* req = Request_Of(r);
    if (dependency_mtime > req->Mtime)
        req->Mtime = dependency_mtime;
    return req->Mtime;
}

void ap_set_last_modified(request_rec* r)
{
    CRequest* req = Request_Of(r);
    // A file stamped in the future is reported as changed now.
    time_t mtime = req->Mtime > Now() ? Now() : req->Mtime;
    ap_table_set(r->headers_out, "Last-Modified", HttpDate_Format(mtime).c_str());
}

void ap_set_etag(request_rec* r)
{
    CRequest* req = Request_Of(r);
    char tag[64];
    // A file changed within the last second may change again unseen within
    // the same second, so its tag only promises equivalence.
    bool weak = Now() - req->Mtime <= 1;
    snprintf(tag, sizeof tag, "%s\"%llx-%llx\"", weak ? "W/" : "",
             static_cast<unsigned long long>(r->finfo.st_size),
             static_cast<unsigned long long>(req->Mtime));
    ap_table_set(r->headers_out, "ETag", tag);
}

int ap_meets_conditions(request_rec* r)
{
    CRequest* req = Request_Of(r);
    const char* etag = ap_table_get(r->headers_out, "ETag");
    time_t mtime = req->Mtime > Now() ? Now() : req->Mtime;
    time_t when;

    if (const char* ifMatch = ap_table_get(r->headers_in, "If-Match")) {
        if (!ListMatches(ifMatch, etag, false))
            return 412;
    } else if (const char* ifUnmod = ap_table_get(r->headers_in, "If-Unmodified-Since")) {
        if (HttpDate_Parse(ifUnmod, &when) && mtime > when)
            return 412;
    }
    if (const char* ifNone = ap_table_get(r->headers_in, "If-None-Match")) {
        if (ListMatches(ifNone, etag, true))
            return r->method_number == M_GET ? 304 : 412;
    } else if (const char* ifMod = ap_table_get(r->headers_in, "If-Modified-Since")) {
        if (r->method_number == M_GET && HttpDate_Parse(ifMod, &when) && when <= Now() && mtime <= when)
            return 304;
    }
    return OK;
}

int ap_set_content_length(request_rec* r, long long length)
{
    Request_Of(r)->ContentLength = length;
    return 0;
}
