// What the parts of the core share behind the module interface.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ByteRange.h"
#include "HttpCore.h"

struct pool {
    std::vector<void*> Blocks;
    std::vector<std::pair<void (*)(void*), void*>> Cleanups;
};

pool* Pool_Create();
// Runs the cleanups, last registered first, then frees every block.
void Pool_Destroy(pool* p);
void Pool_AddCleanup(pool* p, void (*fn)(void*), void* data);

struct table {
    pool* Pool;
    std::vector<std::pair<const char*, const char*>> Entries;
};

// A repeated request header joins the earlier value after ", ".
void Table_Merge(table* t, const char* key, const char* value);

// One chunk of a response: bytes, or a stretch of a file read in slices.
struct COutItem {
    std::string Data;
    HANDLE File = nullptr; // owned; closed when the item is done
    long long Offset = 0;
    long long Length = 0;
};
void Output_Release(std::vector<COutItem>* items);

struct CRequest : request_rec {
    int Status = 200;
    int Minor = 1;
    bool HeaderOnly = false;
    bool HeaderSent = false;
    long long ContentLength = -1;
    time_t Mtime = 0;
    std::string Body;
    size_t BodyPos = 0;
    std::vector<CByteRange> Ranges;
    size_t NextRange = 0;
    std::string Boundary;
    std::string PartType;
    std::vector<COutItem> Output;
};

inline CRequest* Request_Of(request_rec* r)
{
    return static_cast<CRequest*>(r);
}

// Per-directory settings of the core itself.
struct CCoreDirConfig {
    const char* AuthType;
    const char* AuthName;
    int Requires;
};

// The configuration: 1, or 0 with the reason in *error.
int Config_Read(const httpd_start_rec* start, module** modules, std::string* error);
void Config_Release();
const std::vector<module*>& Config_Modules();
server_rec* Config_Server();
const char* Config_DocumentRoot();
// The merged per-directory configuration for a file name, from pool p.
void* Config_ForFile(pool* p, const char* filename);
const CCoreDirConfig* Config_Core(void* conf_vector);

// Builds the request from its head; OK or the status to answer with.
int Request_Create(CRequest* r, conn_rec* conn, const struct CRequestHead& head);
// Every hook before the body: OK or the status to answer with.
int Request_RunHooks(CRequest* r);
// The handler, once the body is in: its status.
int Request_RunHandler(CRequest* r);
void Request_Destroy(CRequest* r);

// The queued response with its head in front, for a handler that returned
// status. The request keeps nothing of its output afterwards.
std::vector<COutItem> Response_Finish(CRequest* r, int status, bool keepAlive);
// A bare answer for a request that never got as far as its handler.
std::string Response_Error(int status, const CRequest* r, bool keepAlive);
