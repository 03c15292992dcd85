// The peer web server: the HttpCore server with the program's two modules,
// stepped on the user-interface thread whenever a socket is ready, and by a
// short thread timer besides.
#pragma once

#include "HttpCore.h"

#include <windows.h>

// The modules the program registers (and exports): mod_quill maps
// "quill/rdf" requests to the RDF root and names their handler, mod_rdf
// holds the handler "rdf-handler".
extern "C" module quill_module;
extern "C" module rdf_module;

// The modules' hooks.
void* HttpSvr_CreateDirConfig(pool* p, char* dir);
void* HttpSvr_MergeDirConfig(pool* p, void* base, void* add);
int HttpSvr_TranslateUri(request_rec* r);
int HttpSvr_CheckObjectType(request_rec* r);
int HttpSvr_RdfHandler(request_rec* r);
int HttpSvr_CheckUserId(request_rec* r);
int HttpSvr_CheckAuth(request_rec* r);

// Serves the user's folder on the port (0: any free one); a running server
// is stopped first. Called on the user-interface thread, whose message loop
// then steps the server. Returns the port in use, or 0 when the server could not
// start (then no timer runs).
int HttpSvr_Start(int port, const char* rootFolder);
// Stops the server and withdraws every file offer. Returns 1.
int HttpSvr_Stop(void);
// The running port, 0 when stopped.
int HttpSvr_GetPort(void);
// The timer's callback: one step of the core.
void CALLBACK HttpSvr_Poll(HWND window, UINT message, UINT_PTR id, DWORD time);
