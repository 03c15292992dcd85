// 32-bit words stored least significant byte first, as MD5 and the value
// cipher both keep them whatever the machine's own order.
#pragma once

#include <cstdint>

inline uint32_t ByteOrder_ReadLittle(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

inline void ByteOrder_WriteLittle(unsigned char* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}
