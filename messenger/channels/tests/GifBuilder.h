// Writes small GIF files for tests and the benchmark. Its LZW stream sends
// every pixel as a literal code and clears before the code size would grow,
// so the bytes are easy to reason about and to corrupt on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CGifBuilder {
public:
    CGifBuilder& Screen(uint16_t width, uint16_t height, int tableBits = 2)
    {
        Bytes("GIF89a");
        U16(width);
        U16(height);
        Data.push_back(static_cast<uint8_t>(tableBits > 0 ? 0x80 | (tableBits - 1) : 0));
        Data.push_back(0);
        Data.push_back(0);
        ColorTable(tableBits);
        return *this;
    }

    CGifBuilder& Control(uint8_t packed, uint16_t delay, uint8_t transparent, uint8_t size = 4)
    {
        Data.insert(Data.end(), {0x21, 0xF9, size, packed});
        U16(delay);
        Data.push_back(transparent);
        for (int i = 4; i < size; ++i)
            Data.push_back(0);
        Data.push_back(0);
        return *this;
    }

    CGifBuilder& Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                       const std::vector<uint8_t>& indices, uint8_t packed = 0, int minCodeSize = 2,
                       bool compressed = false)
    {
        Data.push_back(0x2C);
        U16(left);
        U16(top);
        U16(width);
        U16(height);
        Data.push_back(packed);
        if (packed & 0x80)
            ColorTable((packed & 7) + 1);
        Data.push_back(static_cast<uint8_t>(minCodeSize));
        SubBlocks(compressed ? LzwCompressed(indices, minCodeSize) : Lzw(indices, minCodeSize));
        return *this;
    }

    CGifBuilder& SubBlocks(const std::vector<uint8_t>& bytes)
    {
        for (size_t i = 0; i < bytes.size(); i += 255) {
            size_t n = bytes.size() - i < 255 ? bytes.size() - i : 255;
            Data.push_back(static_cast<uint8_t>(n));
            Data.insert(Data.end(), bytes.begin() + static_cast<ptrdiff_t>(i),
                        bytes.begin() + static_cast<ptrdiff_t>(i + n));
        }
        Data.push_back(0);
        return *this;
    }

    CGifBuilder& Trailer()
    {
        Data.push_back(0x3B);
        return *this;
    }

    // Literal codes only, with a clear code before the table would make the
    // codes wider; minCodeSize may be out of range for hostile files.
    static std::vector<uint8_t> Lzw(const std::vector<uint8_t>& indices, int minCodeSize)
    {
        int bits = (minCodeSize >= 1 && minCodeSize <= 11 ? minCodeSize : 2) + 1;
        int clear = 1 << (bits - 1);
        int perCycle = (1 << bits) - clear - 2;
        std::vector<uint8_t> out;
        uint32_t acc = 0;
        int held = 0;
        auto put = [&](int code) {
            acc |= static_cast<uint32_t>(code) << held;
            held += bits;
            while (held >= 8) {
                out.push_back(static_cast<uint8_t>(acc));
                acc >>= 8;
                held -= 8;
            }
        };
        for (size_t i = 0; i < indices.size(); ++i) {
            if (i % static_cast<size_t>(perCycle) == 0)
                put(clear);
            put(indices[i] & (clear - 1));
        }
        put(clear + 1);
        if (held > 0)
            out.push_back(static_cast<uint8_t>(acc));
        return out;
    }

    // A real LZW stream (the kind image editors write), clearing when the
    // table is full, for realistic decoding speeds.
    static std::vector<uint8_t> LzwCompressed(const std::vector<uint8_t>& indices, int minCodeSize)
    {
        const int clear = 1 << minCodeSize;
        int bits = minCodeSize + 1;
        int next = clear + 2;
        std::unordered_map<uint32_t, int> table;
        std::vector<uint8_t> out;
        uint32_t acc = 0;
        int held = 0;
        auto put = [&](int code) {
            acc |= static_cast<uint32_t>(code) << held;
            held += bits;
            while (held >= 8) {
                out.push_back(static_cast<uint8_t>(acc));
                acc >>= 8;
                held -= 8;
            }
        };
        put(clear);
        int current = -1;
        for (uint8_t index : indices) {
            if (current < 0) {
                current = index;
                continue;
            }
            uint32_t key = static_cast<uint32_t>(current) << 8 | index;
            auto found = table.find(key);
            if (found != table.end()) {
                current = found->second;
                continue;
            }
            put(current);
            if (next < 4096) {
                table[key] = next++;
                if (next > (1 << bits) && bits < 12)
                    ++bits;
            } else {
                put(clear);
                table.clear();
                next = clear + 2;
                bits = minCodeSize + 1;
            }
            current = index;
        }
        if (current >= 0)
            put(current);
        put(clear + 1);
        if (held > 0)
            out.push_back(static_cast<uint8_t>(acc));
        return out;
    }

    std::vector<uint8_t> Data;

private:
    void Bytes(const char* text)
    {
        while (*text)
            Data.push_back(static_cast<uint8_t>(*text++));
    }

    void U16(uint16_t v)
    {
        Data.push_back(static_cast<uint8_t>(v));
        Data.push_back(static_cast<uint8_t>(v >> 8));
    }

    // Entry i is grey level i * 16 in red, i in green, 255 - i in blue.
    void ColorTable(int bits)
    {
        for (int i = 0; bits > 0 && i < (1 << bits); ++i)
            Data.insert(Data.end(), {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(i),
                                     static_cast<uint8_t>(255 - i)});
    }
};
