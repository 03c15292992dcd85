#include "TestModule.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

struct CTestDirConfig {
    table* Handlers;
    const char* Root;
};

void* CreateDirConfig(pool* p, char*)
{
    CTestDirConfig* conf = static_cast<CTestDirConfig*>(ap_pcalloc(p, sizeof(CTestDirConfig)));
    conf->Handlers = ap_make_table(p, 4);
    return conf;
}

void* MergeDirConfig(pool* p, void* base, void* add)
{
    CTestDirConfig* b = static_cast<CTestDirConfig*>(base);
    CTestDirConfig* a = static_cast<CTestDirConfig*>(add);
    CTestDirConfig* conf = static_cast<CTestDirConfig*>(ap_pcalloc(p, sizeof(CTestDirConfig)));
    conf->Handlers = ap_overlay_tables(p, a->Handlers, b->Handlers);
    conf->Root = a->Root ? a->Root : b->Root;
    return conf;
}

const char* AddHandler(cmd_parms* cmd, void* mconfig, const char* handler, const char* type)
{
    CTestDirConfig* conf = static_cast<CTestDirConfig*>(mconfig);
    char* name = ap_pstrdup(cmd->pool, handler);
    ap_str_tolower(name);
    ap_table_set(conf->Handlers, type[0] == '.' ? type + 1 : type, name);
    return nullptr;
}

const char* SetRoot(cmd_parms* cmd, void* mconfig, const char* dir, const char*)
{
    CTestDirConfig* conf = static_cast<CTestDirConfig*>(mconfig);
    conf->Root = ap_os_canonical_filename(cmd->pool, dir);
    DWORD attr = conf->Root ? GetFileAttributesA(conf->Root) : INVALID_FILE_ATTRIBUTES;
    if (attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_DIRECTORY))
        return "TestRoot must be a directory";
    return nullptr;
}

const command_rec kCommands[] = {
    {"AddTestHandler", AddHandler, nullptr, OR_FILEINFO, ITERATE2, "a handler name followed by MIME types"},
    {"TestRoot", SetRoot, nullptr, OR_FILEINFO, TAKE1, "root of the test files"},
    {nullptr, nullptr, nullptr, 0, 0, nullptr},
};

CTestDirConfig* ConfOf(request_rec* r)
{
    return static_cast<CTestDirConfig*>(ap_get_module_config(r->per_dir_config, &test_module));
}

bool IsOurs(request_rec* r)
{
    const char* type = ap_table_get(r->headers_in, "Content-Type");
    return type && strncmp(type, "test/x", 6) == 0;
}

int Translate(request_rec* r)
{
    if (r->uri[0] != '/' && strcmp(r->uri, "*") != 0) {
        ap_log_rerror(APLOG_MARK, APLOG_ERR, r, "Invalid URI in request %s", r->the_request);
        return HTTP_BAD_REQUEST;
    }
    if (!IsOurs(r))
        return DECLINED;
    const char* length = ap_table_get(r->headers_in, "Content-Length");
    if (length && atoll(length) > kTestModuleBodyCap)
        return HTTP_REQUEST_ENTITY_TOO_LARGE;
    CTestDirConfig* conf = ConfOf(r);
    r->filename = ap_pstrcat(r->pool, conf->Root, r->uri, nullptr);
    return OK;
}

int CheckType(request_rec* r)
{
    const char* type = ap_table_get(r->headers_in, "Content-Type");
    if (!type)
        return DECLINED;
    r->content_type = type;
    if (const char* handler = ap_table_get(ConfOf(r)->Handlers, type))
        r->handler = handler;
    return OK;
}

// Only sections named "rdf" ask for a user; everything else is let through.
int CheckUser(request_rec* r)
{
    const char* name = ap_auth_name(r);
    if (!name || strcmp(name, "rdf") != 0)
        return DECLINED;
    const char* user = ap_table_get(r->headers_in, "X-User");
    return user && strcmp(user, "admin") == 0 ? OK : 401;
}

int CheckAuth(request_rec* r)
{
    const char* name = ap_auth_name(r);
    return name && strcmp(name, "rdf") == 0 ? OK : DECLINED;
}

int Echo(request_rec* r)
{
    ap_setup_client_block(r, REQUEST_CHUNKED_PASS);
    std::string body;
    int reads = 0;
    if (ap_should_client_block(r)) {
        ap_hard_timeout("reading request body", r);
        char buf[2048];
        long n;
        while ((n = ap_get_client_block(r, buf, sizeof buf)) > 0) {
            body.append(buf, static_cast<size_t>(n));
            ++reads;
        }
        ap_kill_timeout(r);
    }
    std::string text = "reads=" + std::to_string(reads) + " bytes=" + std::to_string(body.size()) + "\n" + body;
    ap_send_http_header(r);
    ap_rwrite(text.data(), static_cast<int>(text.size()), r);
    return OK;
}

int SendFile(request_rec* r)
{
    FILE* f = ap_pfopen(r->pool, r->filename, "rb");
    if (!f || _fstati64(_fileno(f), &r->finfo) != 0)
        return 672;
    ap_update_mtime(r, r->finfo.st_mtime);
    ap_set_last_modified(r);
    ap_set_etag(r);
    ap_table_set(r->headers_out, "Accept-Ranges", "bytes");
    int status = ap_meets_conditions(r);
    if (status != OK)
        return status;
    ap_set_content_length(r, r->finfo.st_size);
    if (r->finfo.st_size == 0)
        return OK;
    if (const char* digest = ap_md5digest(r->pool, f))
        ap_table_set(r->headers_out, "Content-MD5", digest);
    int ranged = ap_set_byterange(r);
    ap_send_http_header(r);
    ap_soft_timeout("send request body", r);
    if (ranged) {
        long long offset, length;
        while (ap_each_byterange(r, &offset, &length)) {
            _fseeki64(f, offset, SEEK_SET);
            ap_send_fd_length(f, r, length);
        }
    } else {
        ap_send_fd(f, r);
    }
    ap_kill_timeout(r);
    return OK;
}

int g_BusyAnswers;

int Busy(request_rec* r)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 3) {
    }
    ++g_BusyAnswers;
    ap_send_http_header(r);
    ap_rputs("busy", r);
    return OK;
}

int Handler(request_rec* r)
{
    r->allowed = (1 << M_GET) | (1 << M_PUT) | (1 << M_OPTIONS);
    if (r->method_number == M_INVALID)
        return 603;
    if (r->method_number == M_PUT)
        return strcmp(r->uri, "/echo") == 0 ? Echo(r) : 671;
    if (r->method_number != M_GET)
        return 602;
    int discard = ap_discard_request_body(r);
    if (discard != OK)
        return discard;
    if (strncmp(r->uri, "/status/", 8) == 0)
        return atoi(r->uri + 8);
    if (strncmp(r->uri, "/file/", 6) == 0)
        return SendFile(r);
    if (strcmp(r->uri, "/busy") == 0)
        return Busy(r);
    if (strcmp(r->uri, "/text") == 0 || strcmp(r->uri, "/secure/text") == 0) {
        ap_send_http_header(r);
        ap_rputs("hello", r);
        return OK;
    }
    return 671;
}

const handler_rec kHandlers[] = {
    {"test-handler", Handler},
    {nullptr, nullptr},
};

} // namespace

int TestModule_BusyAnswers()
{
    return g_BusyAnswers;
}

module test_module = {
    MODULE_MAGIC_NUMBER, 0, -1, "mod_test", nullptr, nullptr,
    CreateDirConfig, MergeDirConfig, kCommands, kHandlers,
    Translate, CheckUser, CheckAuth, CheckType,
};
