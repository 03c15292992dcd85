// HttpCore: the embedded web-server core with its Apache-1.3-style module
// interface. One server per process, never on a thread of its own: the owner
// calls httpd() from a timer; each call accepts and serves whatever is ready
// and returns at once.
//
// How a request runs. As soon as the request head is in, the core calls, in
// this order, every module's translate_handler (it sees the server-wide
// per_dir_config; the first that does not decline wins; when all decline the
// file name is the DocumentRoot joined with the URI), merges the <Directory>
// sections that hold r->filename into per_dir_config, calls check_user_id
// and auth_checker when the directory has a `require` line (hooks that
// decline let the request through: the core enforces nothing itself), then
// type_checker. Only then is the body read, up to its Content-Length or its
// last chunk, in as many segments and steps as it takes; the handler named
// by r->handler runs once the body is whole. A request that no handler takes
// is answered 404.
//
// Refusing an oversized body: any hook before the handler runs before the
// body is read. Returning HTTP_REQUEST_ENTITY_TOO_LARGE (or any other status)
// there, e.g. after looking at ap_table_get(r->headers_in, "Content-Length"),
// answers the request without reading the body; a connection that announced
// a body is closed after the answer. Bodies beyond the core's own cap (1 MiB)
// are refused the same way, request lines over 8190 bytes with 414 and heads
// over 32 KiB with 431, heads with a NUL byte with 400. A connection that
// moves no byte for 10 s, or has not sent a whole request head 10 s after it
// began waiting for one, is closed; one client address holds at most 128
// connections, and when all 256 are taken the one that has waited longest
// for its head gives way to a new one (httpd_set_limits).
//
// Output is queued: ap_send_http_header, ap_rputs and ap_send_fd return at
// once, and the response goes out over the next steps, file bodies in slices.
// The Content-Length sent is always the length actually queued.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>

#ifdef HTTPCORE_BUILD
#define HTTPCORE_API __declspec(dllexport)
#else
#define HTTPCORE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define MODULE_MAGIC_NUMBER 19980917

// Hook results; any other value is an HTTP (or the module's own) status.
#define OK 0
#define DECLINED -1
#define HTTP_BAD_REQUEST 400
#define HTTP_REQUEST_ENTITY_TOO_LARGE 413

// Method numbers; HEAD runs as M_GET and the core drops the body.
#define M_GET 0
#define M_PUT 1
#define M_POST 2
#define M_DELETE 3
#define M_OPTIONS 4
#define M_INVALID 5

#define OR_FILEINFO 4
#define TAKE1 1
#define ITERATE2 2

#define REQUEST_CHUNKED_PASS 3

#define APLOG_MARK __FILE__, __LINE__
#define APLOG_ERR 3

typedef struct pool pool;
typedef struct table table;

typedef struct server_rec {
    const char *path; // path prefix of this server, or NULL
    int pathlen;
} server_rec;

typedef struct conn_rec {
    const char *remote_ip;
} conn_rec;

typedef struct request_rec {
    struct pool *pool;       // freed when the response is out
    conn_rec *connection;
    server_rec *server;
    const char *the_request; // the request line
    int method_number;
    int allowed;             // bit per method number, sent as Allow
    const char *uri;         // decoded path, dot segments removed, no query
    const char *filename;
    const char *content_type;
    const char *handler;
    table *headers_in;
    table *headers_out;
    void *per_dir_config;
    struct _stati64 finfo;   // filled by the handler (_fstati64) for the etag
} request_rec;

typedef struct cmd_parms {
    void *info;              // cmd_data of the directive
    struct pool *pool;
} cmd_parms;

// TAKE1 passes its argument as arg1 and NULL as arg2; ITERATE2 calls once
// per further argument with the first as arg1. A non-NULL result is the
// error text and stops the start.
typedef const char *(*cmd_func)(cmd_parms *cmd, void *mconfig, const char *arg1,
                                const char *arg2);

typedef struct command_rec {
    const char *name;        // NULL ends the table
    cmd_func func;
    void *cmd_data;
    int req_override;
    int args_how;
    const char *errmsg;      // help text
} command_rec;

typedef struct handler_rec {
    const char *content_type; // handler name; NULL ends the table
    int (*handler)(request_rec *r);
} handler_rec;

typedef struct module {
    int version;             // MODULE_MAGIC_NUMBER
    int minor_version;
    int module_index;        // -1; set by httpd_init
    const char *name;
    void *dynamic_load_handle;
    struct module *next;
    void *(*create_dir_config)(pool *p, char *dir);
    void *(*merge_dir_config)(pool *p, void *base, void *add);
    const command_rec *cmds;
    const handler_rec *handlers;
    int (*translate_handler)(request_rec *r);
    int (*check_user_id)(request_rec *r);
    int (*auth_checker)(request_rec *r);
    int (*type_checker)(request_rec *r);
} module;

typedef struct httpd_start_rec {
    const char *server_root;        // relative configured paths start here
    int32_t port;                   // in: wanted (0: any free); out: in use
    const char *const *config_lines; // ends at NULL or the first empty text
    const char *bind_address;       // dotted IPv4 address; NULL or "": every interface
} httpd_start_rec;

// Listens at start->bind_address and start->port and reads the configuration
// with the modules (NULL-terminated list). 1 on success, 0 when the port is
// taken, a line is wrong or a server already runs.
HTTPCORE_API int httpd_init(httpd_start_rec *start, module **modules);
// One step over the connections with something to do, for as long as the
// limits' step_ms allows (the next step goes on where it stopped); 1 when
// it did any work, 0 when nothing was ready. Also closes connections whose
// time is up.
HTTPCORE_API int httpd(void);
// httpd() that begins no new work once GetTickCount() has reached deadline
// (after one connection at least), for an owner that shares one time
// budget among several calls.
HTTPCORE_API int httpd_until(unsigned long deadline);
HTTPCORE_API void httpd_close(void);

// Stepping on readiness: from now on every socket of the core is selected
// (WSAAsyncSelect) to post message to window (an HWND), with the socket in
// wParam and the FD_ event in the low word of lParam; the owner answers
// such messages with httpd_socket(wParam, the FD_ events seen), which moves
// only that socket along; 2 when it stopped sending for time and is to be
// called again without a notice (none comes while the socket has room), or,
// for the listener, stopped accepting for time while more may wait.
// httpd() is still called now and then:
// it times connections out and catches any notice that never came. Holds
// until httpd_close.
HTTPCORE_API int httpd_notify(void *window, unsigned int message);
HTTPCORE_API int httpd_socket(uintptr_t socket, long events);
// httpd_socket that accepts and sends until the deadline (as httpd_until).
HTTPCORE_API int httpd_socket_until(uintptr_t socket, long events, unsigned long deadline);

// Bounds against clients that hold connections without finishing requests.
typedef struct httpd_limits_rec {
    unsigned int head_ms;      // a whole request head within this (10 s)
    unsigned int idle_ms;      // a connection that moves no byte this long (10 s)
    unsigned int per_address;  // open connections of one client address (128)
    unsigned int step_ms;      // work begun by one httpd() call, and one
                               // connection's sending, within this (15)
} httpd_limits_rec;
// Fields left 0 (or NULL) take the defaults; applies at once.
HTTPCORE_API void httpd_set_limits(const httpd_limits_rec *limits);

HTTPCORE_API void *ap_palloc(pool *p, size_t size);
HTTPCORE_API void *ap_pcalloc(pool *p, size_t size);
HTTPCORE_API char *ap_pstrdup(pool *p, const char *s);
// Joins texts up to a NULL argument.
HTTPCORE_API char *ap_pstrcat(pool *p, ...);
// Closed with the pool.
HTTPCORE_API FILE *ap_pfopen(pool *p, const char *name, const char *mode);

HTTPCORE_API table *ap_make_table(pool *p, int nelts);
// Names are compared case-blind.
HTTPCORE_API const char *ap_table_get(const table *t, const char *key);
HTTPCORE_API void ap_table_set(table *t, const char *key, const char *value);
// A copy of base with every entry of overlay set over it.
HTTPCORE_API table *ap_overlay_tables(pool *p, const table *overlay, const table *base);

HTTPCORE_API void ap_str_tolower(char *s);
// Absolute, '/' separated, no trailing '/'.
HTTPCORE_API char *ap_os_canonical_filename(pool *p, const char *name);
HTTPCORE_API void *ap_get_module_config(void *conf_vector, module *m);
HTTPCORE_API const char *ap_auth_name(request_rec *r);

HTTPCORE_API void ap_log_rerror(const char *file, int line, int level, const request_rec *r,
                                const char *fmt, ...) __attribute__((format(printf, 5, 6)));

// The body is already in when the handler runs; these hand it out.
HTTPCORE_API int ap_setup_client_block(request_rec *r, int read_policy);
HTTPCORE_API int ap_should_client_block(request_rec *r);
// Bytes copied, 0 at the end of the body.
HTTPCORE_API long ap_get_client_block(request_rec *r, char *buffer, size_t bufsiz);
HTTPCORE_API int ap_discard_request_body(request_rec *r);
// Name a phase only: reads never wait, and a stalled connection is closed
// by the core's idle time-out.
HTTPCORE_API void ap_hard_timeout(const char *name, request_rec *r);
HTTPCORE_API void ap_soft_timeout(const char *name, request_rec *r);
HTTPCORE_API void ap_kill_timeout(request_rec *r);

HTTPCORE_API time_t ap_update_mtime(request_rec *r, time_t dependency_mtime);
HTTPCORE_API void ap_set_last_modified(request_rec *r);
HTTPCORE_API void ap_set_etag(request_rec *r);
// OK, or the status to answer with (304, 412).
HTTPCORE_API int ap_meets_conditions(request_rec *r);
HTTPCORE_API int ap_set_content_length(request_rec *r, long long length);
// Base64 MD5 of the whole file; the file is rewound. Digests are kept per
// file until it changes.
HTTPCORE_API char *ap_md5digest(pool *p, FILE *infile);
// Digests the file on a thread of its own, so that serving it later does
// not have to; for files offered ahead of a request.
HTTPCORE_API void httpd_prepare_digest(const char *path);
// 1 when the Range (and If-Range) of the request applies to the length set
// by ap_set_content_length; the response becomes 206.
HTTPCORE_API int ap_set_byterange(request_rec *r);
// The next range to send; 0 after the last.
HTTPCORE_API int ap_each_byterange(request_rec *r, long long *offset, long long *length);

HTTPCORE_API void ap_send_http_header(request_rec *r);
HTTPCORE_API int ap_rputs(const char *str, request_rec *r);
// The bytes as they are, NUL bytes too (pictures, files).
HTTPCORE_API int ap_rwrite(const void *buf, int nbyte, request_rec *r);
// Queue the file from its current position (to its end, or length bytes);
// the caller may close the FILE right away.
HTTPCORE_API long long ap_send_fd(FILE *f, request_rec *r);
HTTPCORE_API long long ap_send_fd_length(FILE *f, request_rec *r, long long length);

#ifdef __cplusplus
}
#endif
