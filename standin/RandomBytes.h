// Random bytes from the system's generator, for nonces and session tokens.
#pragma once

#include <cstddef>

// 1 when the buffer was filled, 0 otherwise.
int Standin_RandomBytes(unsigned char* bytes, size_t count);
