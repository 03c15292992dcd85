// Content-MD5 of a file, through the platform's own MD5. Digests are kept
// per file (by its identity, size and time of change), and a file offered
// ahead of time is digested on a thread of its own, so that serving a large
// file does not hash it on the thread that steps the server.
#include "CoreInternal.h"

#include <wincrypt.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace {

typedef std::tuple<DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD> CFileKey;

std::mutex g_Lock;
std::map<CFileKey, std::string> g_Digests; // under g_Lock
std::set<std::string> g_Preparing;         // paths, under g_Lock
std::set<CFileKey> g_Digesting;            // files being digested aside, under g_Lock
std::condition_variable g_Digested;        // one of them is done

bool KeyOf(HANDLE file, CFileKey* key)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        return false;
    *key = CFileKey(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, info.nFileSizeHigh,
                    info.nFileSizeLow, info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return true;
}

// The base64 MD5 of the whole file, read from offset 0 without moving any
// file position; empty on failure.
std::string Compute(HANDLE file)
{
    HCRYPTPROV prov = 0;
    HCRYPTHASH hash = 0;
    std::string result;
    if (!CryptAcquireContextA(&prov, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
        return result;
    if (CryptCreateHash(prov, CALG_MD5, 0, 0, &hash)) {
        std::string buf(256 * 1024, '\0');
        unsigned long long at = 0;
        bool ok = true;
        for (;;) {
            OVERLAPPED where = {};
            where.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
            where.OffsetHigh = static_cast<DWORD>(at >> 32);
            DWORD got = 0;
            if (!ReadFile(file, &buf[0], static_cast<DWORD>(buf.size()), &got, &where)) {
                ok = GetLastError() == ERROR_HANDLE_EOF;
                break;
            }
            if (got == 0)
                break;
            if (!CryptHashData(hash, reinterpret_cast<const BYTE*>(buf.data()), got, 0)) {
                ok = false;
                break;
            }
            at += got;
        }
        BYTE digest[16];
        DWORD size = sizeof digest;
        if (ok && CryptGetHashParam(hash, HP_HASHVAL, digest, &size, 0)) {
            char text[64];
            DWORD len = sizeof text;
            if (CryptBinaryToStringA(digest, size, CRYPT_STRING_BASE64, text, &len)) {
                for (DWORD i = 0; i < len && text[i]; ++i)
                    if (text[i] != '\r' && text[i] != '\n')
                        result += text[i];
            }
        }
        CryptDestroyHash(hash);
    }
    CryptReleaseContext(prov, 0);
    return result;
}

DWORD WINAPI Prepare(void* parameter)
{
    std::string* path = static_cast<std::string*>(parameter);
    HANDLE file = CreateFileA(path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CFileKey key;
        if (KeyOf(file, &key)) {
            {
                std::lock_guard<std::mutex> hold(g_Lock);
                g_Digesting.insert(key);
            }
            const std::string digest = Compute(file);
            // Stored only when the file did not change meanwhile.
            CFileKey after;
            const bool same = KeyOf(file, &after) && after == key;
            {
                std::lock_guard<std::mutex> hold(g_Lock);
                if (!digest.empty() && same)
                    g_Digests[key] = digest;
                g_Digesting.erase(key);
            }
            g_Digested.notify_all();
        }
        CloseHandle(file);
    }
    std::lock_guard<std::mutex> hold(g_Lock);
    g_Preparing.erase(*path);
    delete path;
    return 0;
}

} // namespace

void httpd_prepare_digest(const char* path)
{
    if (!path || !*path)
        return;
    {
        std::lock_guard<std::mutex> hold(g_Lock);
        if (!g_Preparing.insert(path).second)
            return;
    }
    std::string* owned = new std::string(path);
    HANDLE thread = CreateThread(nullptr, 0, Prepare, owned, 0, nullptr);
    if (thread) {
        CloseHandle(thread);
        return;
    }
    std::lock_guard<std::mutex> hold(g_Lock);
    g_Preparing.erase(*owned);
    delete owned;
}

char* ap_md5digest(pool* p, FILE* infile)
{
    HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(infile)));
    CFileKey key;
    const bool known = KeyOf(file, &key);
    if (known) {
        // A request that comes while the file is being digested aside waits
        // for that digest rather than reading the whole file a second time.
        std::unique_lock<std::mutex> hold(g_Lock);
        g_Digested.wait(hold, [&key] { return g_Digesting.count(key) == 0; });
        auto found = g_Digests.find(key);
        if (found != g_Digests.end()) {
            rewind(infile);
            return ap_pstrdup(p, found->second.c_str());
        }
    }
    const std::string digest = Compute(file);
    rewind(infile);
    if (digest.empty())
        return nullptr;
    if (known) {
        std::lock_guard<std::mutex> hold(g_Lock);
        g_Digests[key] = digest;
    }
    return ap_pstrdup(p, digest.c_str());
}
