// mod_quill: which requests are the peers' ("quill/rdf"), where they map
// under the RDF root, and which handler serves their type.
#include "HttpSvr.h"
#include "PeerRequest.h"

#include <stdlib.h>
#include <string.h>
#include <strings.h>

namespace {

const char kPeerType[] = "quill/rdf";
// The code of a message body the peer server never takes.
const int kBodyRefused = 671;

struct CQuillDirConfig {
    table* ObjectTypes;     // MIME type -> object type
    table* ObjectHandlers;  // MIME type -> handler name
    const char* RdfRoot;
};

CQuillDirConfig* ConfigOf(request_rec* r)
{
    return static_cast<CQuillDirConfig*>(ap_get_module_config(r->per_dir_config, &quill_module));
}

const char* WithoutDot(const char* mime)
{
    return mime[0] == '.' ? mime + 1 : mime;
}

const char* AddToTable(cmd_parms* cmd, table* t, const char* value, const char* mime)
{
    char* lower = ap_pstrdup(cmd->pool, value);
    ap_str_tolower(lower);
    ap_table_set(t, WithoutDot(mime), lower);
    return nullptr;
}

const char* AddObjectType(cmd_parms* cmd, void* config, const char* type, const char* mime)
{
    return AddToTable(cmd, static_cast<CQuillDirConfig*>(config)->ObjectTypes, type, mime);
}

const char* AddObjectHandler(cmd_parms* cmd, void* config, const char* handler, const char* mime)
{
    return AddToTable(cmd, static_cast<CQuillDirConfig*>(config)->ObjectHandlers, handler, mime);
}

const char* SetRdfRoot(cmd_parms* cmd, void* config, const char* folder, const char*)
{
    char* canonical = ap_os_canonical_filename(cmd->pool, folder);
    if (!canonical)
        return "RDFRoot must be a directory";
    DWORD attributes = GetFileAttributesA(canonical);
    if (attributes == INVALID_FILE_ATTRIBUTES && CreateDirectoryA(canonical, nullptr))
        attributes = GetFileAttributesA(canonical);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return "RDFRoot must be a directory";
    static_cast<CQuillDirConfig*>(config)->RdfRoot = canonical;
    return nullptr;
}

const command_rec g_Commands[] = {
    {"AddObjectType", AddObjectType, nullptr, OR_FILEINFO, ITERATE2,
     "a quillpost object type followed by one or more MIME type"},
    {"AddObjectHandler", AddObjectHandler, nullptr, OR_FILEINFO, ITERATE2,
     "a handler name followed by one or more MIME type"},
    {"RDFRoot", SetRdfRoot, nullptr, OR_FILEINFO, TAKE1, "Root directory of the RDF files"},
    {nullptr, nullptr, nullptr, 0, 0, nullptr},
};

// The file name of a URI under the RDF root.
const char* MapUnderRoot(request_rec* r, const char* root)
{
    const char* uri = r->uri;
    const server_rec* s = r->server;
    if (s && s->path && s->pathlen > 0 && strncmp(uri, s->path, static_cast<size_t>(s->pathlen)) == 0
        && (uri[s->pathlen] == '/' || uri[s->pathlen] == '\0'))
        uri += s->pathlen;
    const size_t rootLength = strlen(root);
    if (rootLength && root[rootLength - 1] == '/' && uri[0] == '/')
        ++uri;
    return ap_pstrcat(r->pool, root, uri, nullptr);
}

// A message body is never taken at kPeerBodyLimit bytes and more, so one
// announced that long is refused before it is read.
bool AnnouncesOversizedBody(request_rec* r)
{
    const char* length = ap_table_get(r->headers_in, "Content-Length");
    return r->method_number == M_PUT && length && strtoll(length, nullptr, 10) >= static_cast<long long>(kPeerBodyLimit);
}

}  // namespace

void* HttpSvr_CreateDirConfig(pool* p, char*)
{
    CQuillDirConfig* config = static_cast<CQuillDirConfig*>(ap_pcalloc(p, sizeof(CQuillDirConfig)));
    config->ObjectTypes = ap_make_table(p, 4);
    config->ObjectHandlers = ap_make_table(p, 4);
    return config;
}

void* HttpSvr_MergeDirConfig(pool* p, void* baseConfig, void* addConfig)
{
    const CQuillDirConfig* base = static_cast<CQuillDirConfig*>(baseConfig);
    const CQuillDirConfig* add = static_cast<CQuillDirConfig*>(addConfig);
    CQuillDirConfig* merged = static_cast<CQuillDirConfig*>(ap_pcalloc(p, sizeof(CQuillDirConfig)));
    merged->ObjectTypes = ap_overlay_tables(p, add->ObjectTypes, base->ObjectTypes);
    merged->ObjectHandlers = ap_overlay_tables(p, add->ObjectHandlers, base->ObjectHandlers);
    merged->RdfRoot = add->RdfRoot ? add->RdfRoot : base->RdfRoot;
    return merged;
}

int HttpSvr_TranslateUri(request_rec* r)
{
    if (r->uri[0] != '/' && strcmp(r->uri, "*") != 0) {
        ap_log_rerror(APLOG_MARK, APLOG_ERR, r, "Invalid URI in request %s", r->the_request);
        return HTTP_BAD_REQUEST;
    }
    const char* type = ap_table_get(r->headers_in, "Content-Type");
    if (!type || strncasecmp(type, kPeerType, strlen(kPeerType)) != 0)
        return DECLINED;
    if (AnnouncesOversizedBody(r))
        return kBodyRefused;
    const CQuillDirConfig* config = ConfigOf(r);
    r->filename = MapUnderRoot(r, config && config->RdfRoot ? config->RdfRoot : "");
    return OK;
}

int HttpSvr_CheckObjectType(request_rec* r)
{
    const char* type = ap_table_get(r->headers_in, "Content-Type");
    if (!type)
        return DECLINED;
    r->content_type = type;
    const CQuillDirConfig* config = ConfigOf(r);
    if (const char* handler = config ? ap_table_get(config->ObjectHandlers, type) : nullptr)
        r->handler = handler;
    return OK;
}

module quill_module = {
    MODULE_MAGIC_NUMBER, 0, -1, "mod_quill", nullptr, nullptr,
    HttpSvr_CreateDirConfig, HttpSvr_MergeDirConfig, g_Commands, nullptr,
    HttpSvr_TranslateUri, nullptr, nullptr, HttpSvr_CheckObjectType,
};
