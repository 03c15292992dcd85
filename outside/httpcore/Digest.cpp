// Content-MD5 of a file, through the platform's own MD5.
#include "CoreInternal.h"

#include <wincrypt.h>

char* ap_md5digest(pool* p, FILE* infile)
{
    HCRYPTPROV prov = 0;
    HCRYPTHASH hash = 0;
    char* result = nullptr;
    if (!CryptAcquireContextA(&prov, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
        return nullptr;
    if (CryptCreateHash(prov, CALG_MD5, 0, 0, &hash)) {
        rewind(infile);
        unsigned char buf[16384];
        size_t n;
        bool ok = true;
        while (ok && (n = fread(buf, 1, sizeof buf, infile)) > 0)
            ok = CryptHashData(hash, buf, static_cast<DWORD>(n), 0) != 0;
        BYTE digest[16];
        DWORD size = sizeof digest;
        if (ok && !ferror(infile) && CryptGetHashParam(hash, HP_HASHVAL, digest, &size, 0)) {
            char text[64];
            DWORD len = sizeof text;
            if (CryptBinaryToStringA(digest, size, CRYPT_STRING_BASE64, text, &len)) {
                std::string clean;
                for (DWORD i = 0; i < len && text[i]; ++i)
                    if (text[i] != '\r' && text[i] != '\n')
                        clean += text[i];
                result = ap_pstrdup(p, clean.c_str());
            }
        }
        rewind(infile);
        CryptDestroyHash(hash);
    }
    CryptReleaseContext(prov, 0);
    return result;
}
