// The request body, already read whole by the connection, handed out in the
// module interface's blocks.
#include "CoreInternal.h"

#include <climits>
#include <cstring>

int ap_setup_client_block(request_rec*, int)
{
    return OK;
}

int ap_should_client_block(request_rec* r)
{
    CRequest* req = Request_Of(r);
    return req->BodyPos < req->Body.size() ? 1 : 0;
}

long ap_get_client_block(request_rec* r, char* buffer, size_t bufsiz)
{
    CRequest* req = Request_Of(r);
    size_t n = req->Body.size() - req->BodyPos;
    if (n > bufsiz)
        n = bufsiz;
    if (n > LONG_MAX)
        n = LONG_MAX;
    memcpy(buffer, req->Body.data() + req->BodyPos, n);
    req->BodyPos += n;
    return static_cast<long>(n);
}

int ap_discard_request_body(request_rec* r)
{
    CRequest* req = Request_Of(r);
    req->BodyPos = req->Body.size();
    return OK;
}

void ap_hard_timeout(const char*, request_rec*)
{
}

void ap_soft_timeout(const char*, request_rec*)
{
}

void ap_kill_timeout(request_rec*)
{
}
