// mod_rdf: the handler "rdf-handler" that turns the peer request handler's
// answers into responses with the peer server's own codes.
#include "FileServedNotice.h"
#include "HttpSvr.h"
#include "PeerRequest.h"

#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

enum PeerCode {
    CODE_BAD_METHOD = 602,      // a method other than GET and PUT, or a failed body read
    CODE_INVALID_METHOD = 603,
    CODE_NO_REPLY = 671,
    CODE_FILE_FAILED = 672,
    CODE_DENIED = 674,
    CODE_NOT_OFFERED = 675,
};

const size_t kReadBlock = 2048;

// The body as far as the peer server would ever take it; 1 when it fit.
int ReadBody(request_rec* r, std::string* body)
{
    int status = ap_setup_client_block(r, REQUEST_CHUNKED_PASS);
    if (status != OK)
        return status;
    if (!ap_should_client_block(r))
        return OK;
    ap_hard_timeout("reading request body", r);
    char block[kReadBlock];
    long got;
    while ((got = ap_get_client_block(r, block, sizeof(block))) > 0 && body->size() < kPeerBodyLimit)
        body->append(block, static_cast<size_t>(got));
    ap_kill_timeout(r);
    return got < 0 ? CODE_BAD_METHOD : OK;
}

CPeerRequest RequestOf(request_rec* r, const std::string* body)
{
    CPeerRequest request;
    request.Method = r->method_number;
    request.ClientAddress = r->connection ? r->connection->remote_ip : "";
    request.Uri = r->uri;
    request.Headers = r->headers_in;
    request.Body = body && !body->empty() ? body->c_str() : nullptr;
    request.BodyLength = body ? body->size() : 0;
    return request;
}

int Put(request_rec* r)
{
    std::string body;
    const int status = ReadBody(r, &body);
    if (status != OK)
        return status;
    CPeerReply reply;
    HttpSvr_HandlePeerRequest(RequestOf(r, &body), &reply);
    if (reply.Kind == PEER_REPLY_DENIED)
        return CODE_DENIED;
    if (reply.Kind != PEER_REPLY_ACCEPTED)
        return CODE_NO_REPLY;
    ap_set_content_length(r, 0);
    ap_send_http_header(r);
    return OK;
}

void Notify(const CPeerReply& reply, int served)
{
    if (!reply.SenderId.empty())
        HttpSvr_NotifyFileServedById(reply.Text.c_str(), reply.SenderId.c_str(), served);
    else
        HttpSvr_NotifyFileServed(reply.Text.c_str(), atoi(reply.SenderNumber.c_str()), served);
}

int SendFile(request_rec* r, const CPeerReply& reply)
{
    FILE* file = ap_pfopen(r->pool, reply.Text.c_str(), "rb");
    if (!file || _fstati64(_fileno(file), &r->finfo) != 0) {
        Notify(reply, 0);
        return CODE_FILE_FAILED;
    }
    ap_update_mtime(r, r->finfo.st_mtime);
    ap_set_last_modified(r);
    ap_set_etag(r);
    ap_table_set(r->headers_out, "Accept-Ranges", "bytes");
    const int condition = ap_meets_conditions(r);
    if (condition != OK) {
        Notify(reply, 0);
        return condition;
    }
    const long long size = r->finfo.st_size;
    ap_set_content_length(r, size);
    if (size == 0) {
        ap_send_http_header(r);
        Notify(reply, 0);
        return OK;
    }
    ap_table_set(r->headers_out, "Content-MD5", ap_md5digest(r->pool, file));
    const int ranges = ap_set_byterange(r);
    ap_send_http_header(r);
    if (ranges) {
        long long offset, length;
        while (ap_each_byterange(r, &offset, &length)) {
            _fseeki64(file, offset, SEEK_SET);
            ap_send_fd_length(file, r, length);
        }
    } else {
        ap_send_fd(file, r);
    }
    Notify(reply, 1);
    return OK;
}

int Get(request_rec* r)
{
    const int status = ap_discard_request_body(r);
    if (status != OK)
        return status;
    CPeerReply reply;
    HttpSvr_HandlePeerRequest(RequestOf(r, nullptr), &reply);
    switch (reply.Kind) {
    case PEER_REPLY_TEXT:
        r->content_type = "quill/rdf";
        ap_send_http_header(r);
        ap_soft_timeout("send request body", r);
        ap_rputs(reply.Text.c_str(), r);
        ap_kill_timeout(r);
        return OK;
    case PEER_REPLY_FILE:
        return SendFile(r, reply);
    case PEER_REPLY_NOT_OFFERED:
        return CODE_NOT_OFFERED;
    case PEER_REPLY_DENIED:
        return CODE_DENIED;
    default:
        return CODE_NO_REPLY;
    }
}

}  // namespace

int HttpSvr_RdfHandler(request_rec* r)
{
    r->allowed |= (1 << M_GET) | (1 << M_PUT) | (1 << M_OPTIONS);
    if (r->method_number == M_INVALID) {
        ap_log_rerror(APLOG_MARK, APLOG_ERR, r, "Invalid method in request %s", r->the_request);
        return CODE_INVALID_METHOD;
    }
    if (r->method_number == M_PUT)
        return Put(r);
    if (r->method_number == M_GET)
        return Get(r);
    return CODE_BAD_METHOD;
}

// The pmdocs section asks for a group the program keeps no list of; only a
// directory named "rdf" would be the module's to check.
int HttpSvr_CheckUserId(request_rec* r)
{
    const char* name = ap_auth_name(r);
    return name && strcmp(name, "rdf") == 0 ? OK : DECLINED;
}

int HttpSvr_CheckAuth(request_rec* r)
{
    return HttpSvr_CheckUserId(r);
}

namespace {

const handler_rec g_Handlers[] = {
    {"rdf-handler", HttpSvr_RdfHandler},
    {nullptr, nullptr},
};

}  // namespace

module rdf_module = {
    MODULE_MAGIC_NUMBER, 0, -1, "mod_rdf", nullptr, nullptr,
    nullptr, nullptr, nullptr, g_Handlers,
    nullptr, HttpSvr_CheckUserId, HttpSvr_CheckAuth, nullptr,
};
