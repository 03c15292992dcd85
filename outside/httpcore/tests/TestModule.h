// A small module plugged into the core the way the messenger's modules are:
// its requests carry the content type "test/x".
#pragma once

#include "HttpCore.h"

extern module test_module;

// The body cap the module itself enforces before the core reads a body.
const long long kTestModuleBodyCap = 65536;

// Requests to /busy keep the processor for a few milliseconds, as a handler
// that reads a large body does; how many have been answered so far.
int TestModule_BusyAnswers();
