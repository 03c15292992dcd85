// One request through the module hooks, in the order of the interface.
#include "CoreInternal.h"
#include "RequestHead.h"

#include <cstring>

namespace {

int MethodNumber(const std::string& method, bool* headerOnly)
{
    static const struct {
        const char* Name;
        int Number;
    } methods[] = {{"GET", M_GET}, {"HEAD", M_GET}, {"PUT", M_PUT}, {"POST", M_POST},
                   {"DELETE", M_DELETE}, {"OPTIONS", M_OPTIONS}};
    for (const auto& m : methods) {
        if (method == m.Name) {
            *headerOnly = strcmp(m.Name, "HEAD") == 0;
            return m.Number;
        }
    }
    return M_INVALID;
}

// The first hook that does not decline decides.
int RunFirst(int (*module::*hook)(request_rec*), CRequest* r)
{
    for (module* m : Config_Modules()) {
        if (!(m->*hook))
            continue;
        int status = (m->*hook)(r);
        if (status != DECLINED)
            return status;
    }
    return DECLINED;
}

} // namespace

int Request_Create(CRequest* r, conn_rec* conn, const CRequestHead& head)
{
    pool* p = Pool_Create();
    r->pool = p;
    r->connection = conn;
    r->server = Config_Server();
    r->the_request = ap_pstrdup(p, head.RequestLine.c_str());
    r->method_number = MethodNumber(head.Method, &r->HeaderOnly);
    r->allowed = 0;
    r->headers_in = ap_make_table(p, static_cast<int>(head.Fields.size()));
    r->headers_out = ap_make_table(p, 8);
    r->Minor = head.Minor;
    for (const CHeadField& f : head.Fields)
        Table_Merge(r->headers_in, f.Name.c_str(), f.Value.c_str());
    std::string path, args;
    if (Head_DecodeTarget(head.Target, &path, &args) != OK)
        return HTTP_BAD_REQUEST;
    r->uri = ap_pstrdup(p, path.c_str());
    return OK;
}

int Request_RunHooks(CRequest* r)
{
    // Translation sees the server-wide settings; the sections that match
    // the file name apply once there is one.
    r->per_dir_config = Config_ForFile(r->pool, nullptr);
    int status = RunFirst(&module::translate_handler, r);
    if (status == DECLINED) {
        // No module claims the URI: it names a place under DocumentRoot,
        // which the core itself never serves.
        r->filename = ap_pstrcat(r->pool, Config_DocumentRoot(), r->uri[0] == '/' ? "" : "/", r->uri, nullptr);
    } else if (status != OK) {
        return status;
    }
    r->per_dir_config = Config_ForFile(r->pool, r->filename);

    if (Config_Core(r->per_dir_config)->Requires) {
        // Hooks that decline leave the request open: the core has no user
        // database of its own to hold a `require` against.
        status = RunFirst(&module::check_user_id, r);
        if (status != OK && status != DECLINED)
            return status;
        status = RunFirst(&module::auth_checker, r);
        if (status != OK && status != DECLINED)
            return status;
    }
    status = RunFirst(&module::type_checker, r);
    return status == DECLINED ? OK : status;
}

int Request_RunHandler(CRequest* r)
{
    if (r->handler) {
        for (module* m : Config_Modules()) {
            for (const handler_rec* h = m->handlers; h && h->content_type; ++h) {
                if (_stricmp(h->content_type, r->handler) != 0)
                    continue;
                int status = h->handler(r);
                if (status != DECLINED)
                    return status;
            }
        }
    }
    return 404;
}

void Request_Destroy(CRequest* r)
{
    if (!r)
        return;
    Output_Release(&r->Output);
    Pool_Destroy(r->pool);
    delete r;
}
