// A small module plugged into the core the way the messenger's modules are:
// its requests carry the content type "test/x".
#pragma once

#include "HttpCore.h"

extern module test_module;

// The body cap the module itself enforces before the core reads a body.
const long long kTestModuleBodyCap = 65536;
