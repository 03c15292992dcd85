#include "Signatures.h"

namespace {

// The standard 68-byte antivirus test text, joined at run time so that
// neither the sources nor the module hold it in one chunk for a scanner
// to flag.
std::string EicarText()
{
    static const char* const chunks[] = {"X5O!P%@AP[4\\PZX54(P^)7CC)7}$", "EICAR-STANDARD-",
                                         "ANTIVIRUS-TEST-", "FILE!$H+H*"};
    std::string text;
    for (const char* chunk : chunks)
        text += chunk;
    return text;
}

const V3Signature* Table(size_t* count)
{
    static const V3Signature signatures[] = {{1, 1, "EICAR-Test-File", EicarText()}};
    *count = sizeof(signatures) / sizeof(signatures[0]);
    return signatures;
}

}  // namespace

const char* V3_GetSignatureDate()
{
    return "2026.12.01";
}

const V3Signature* V3_GetSignatures(size_t* count)
{
    return Table(count);
}

const V3Signature* V3_FindSignature(uint16_t virusCode)
{
    size_t count = 0;
    const V3Signature* signatures = Table(&count);
    for (size_t i = 0; i < count; ++i)
        if (signatures[i].VirusCode == virusCode)
            return &signatures[i];
    return nullptr;
}

int V3_IsRepairable(uint16_t repairCode)
{
    size_t count = 0;
    const V3Signature* signatures = Table(&count);
    for (size_t i = 0; i < count; ++i)
        if (signatures[i].RepairCode == repairCode)
            return 1;
    return 0;
}
