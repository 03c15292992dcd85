// The engine's signature set. Pure computation.
#ifndef V3_SIGNATURES_H
#define V3_SIGNATURES_H

#include <stddef.h>
#include <stdint.h>
#include <string>

struct V3Signature {
    uint16_t VirusCode;
    uint16_t RepairCode;
    const char* Name;
    std::string Pattern;
};

// The date of the signature set, "YYYY.MM.DD".
const char* V3_GetSignatureDate();

// Every known signature; the count in `count`.
const V3Signature* V3_GetSignatures(size_t* count);

// The signature of a virus code, or null.
const V3Signature* V3_FindSignature(uint16_t virusCode);

// 1 when a repair code names a virus that can be cut out of a file.
int V3_IsRepairable(uint16_t repairCode);

#endif
