#include "GifDecoder.h"

namespace {

const int kMaxCodeBits = 12;
const int kTableSize = 1 << kMaxCodeBits;

// Strings are kept as prefix code + last byte, so the table costs a few
// bytes per entry however long its strings grow.
struct CLzwTable {
    uint16_t Prefix[kTableSize];
    uint8_t Suffix[kTableSize];
    uint8_t First[kTableSize];
    uint16_t Length[kTableSize];
};

void Gif_AddString(CLzwTable* t, int code, int prefix, uint8_t last)
{
    t->Prefix[code] = static_cast<uint16_t>(prefix);
    t->Suffix[code] = last;
    t->First[code] = t->First[prefix];
    t->Length[code] = static_cast<uint16_t>(t->Length[prefix] + 1);
}

// Writes the string of code at *pos, keeping only the bytes that fit.
void Gif_EmitString(const CLzwTable& t, int code, uint8_t* out, size_t outSize, size_t* pos)
{
    size_t length = t.Length[code];
    if (*pos < outSize) {
        size_t i = length - 1;
        for (int k = code;; k = t.Prefix[k], --i) {
            if (*pos + i < outSize)
                out[*pos + i] = t.Suffix[k];
            if (i == 0)
                break;
        }
    }
    *pos = *pos + length < outSize ? *pos + length : outSize;
}

} // namespace

Gif_Result Gif_DecodeLzw(int minCodeSize, const uint8_t* data, size_t size, uint8_t* out,
                         size_t outSize)
{
    if (minCodeSize < 2 || minCodeSize > 8)
        return GIF_BAD_CODE_SIZE;
    CLzwTable* table = new CLzwTable;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        table->Suffix[i] = static_cast<uint8_t>(i);
        table->First[i] = static_cast<uint8_t>(i);
        table->Length[i] = 1;
    }
    int next = clear + 2;
    int codeBits = minCodeSize + 1;
    int limit = 1 << codeBits;
    int previous = -1;
    const uint64_t totalBits = static_cast<uint64_t>(size) * 8;
    uint64_t bitPos = 0;
    size_t outPos = 0;
    Gif_Result result = GIF_OK;

    while (bitPos + codeBits <= totalBits) {
        size_t byte = static_cast<size_t>(bitPos / 8);
        uint32_t word = data[byte];
        if (byte + 1 < size)
            word |= static_cast<uint32_t>(data[byte + 1]) << 8;
        if (byte + 2 < size)
            word |= static_cast<uint32_t>(data[byte + 2]) << 16;
        int code = static_cast<int>((word >> (bitPos % 8)) & static_cast<uint32_t>(limit - 1));
        bitPos += codeBits;

        if (code == clear) {
            next = clear + 2;
            codeBits = minCodeSize + 1;
            limit = 1 << codeBits;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        if (code < next) {
            // A full table takes no more strings until the encoder sends a
            // clear code (the "deferred clear" GIF89a allows).
            if (previous >= 0 && next < kTableSize)
                Gif_AddString(table, next++, previous, table->First[code]);
        } else if (code == next && previous >= 0) {
            Gif_AddString(table, next++, previous, table->First[previous]);
        } else {
            result = GIF_BAD_LZW;
            break;
        }
        Gif_EmitString(*table, code, out, outSize, &outPos);
        previous = code;
        if (next == limit && codeBits < kMaxCodeBits) {
            ++codeBits;
            limit <<= 1;
        }
    }
    delete table;
    return result;
}
