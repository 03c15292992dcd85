// The server clock that the peer tokens run on, and the built-in key's edit
// text, both taken from the reply of the configuration check.
#pragma once

#include "rdf.h"

// Takes "SystemTime" (the server's seconds) and a non-empty "DummyKey"
// (the cipher's edit text) from the reply; from the first server time on
// the peer tokens use this clock. Returns 1.
int Login_SetServerClock(RDF_Resource reply);

// The received server seconds plus the whole seconds since, by the tick
// count; counts from 0 before any configuration check.
unsigned int Login_GetServerTime(void);

// What a clock that read `seconds` at the tick count `tick` reads now.
unsigned int Login_ClockNow(unsigned int seconds, unsigned long tick);
