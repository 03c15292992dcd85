#include "LoginRecentIds.h"

#include "ProgramFolders.h"
#include "ProgramIni.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

const char kSection[] = "RecentQPNs";
// The section is read into a buffer of this size, as much of it as fits.
const DWORD kSectionBytes = 10240;
const int kKeptEarlierIds = 4;

}  // namespace

int Login_ReadRecentIds(RecentIds* ids)
{
    memset(ids, 0, sizeof(*ids));
    std::vector<char> text(kSectionBytes, '\0');
    const DWORD length = GetPrivateProfileSectionA(kSection, text.data(), kSectionBytes, Util_GetProgramIniPath());
    int filled = 0;
    for (const char* line = text.data(); *line && line < text.data() + length && filled < kRecentIdSlots;
         line += strlen(line) + 1) {
        const char* value = strchr(line, '=');
        if (!value)
            continue;
        snprintf(ids->Slots[filled], kRecentIdSize, "%s", value + 1);
        ++filled;
    }
    return filled;
}

std::vector<std::pair<int, std::string>> Login_NextRecentIds(const char* loginId, const RecentIds* ids)
{
    std::vector<std::pair<int, std::string>> next;
    next.emplace_back(0, loginId);
    for (int slot = 0; slot < kKeptEarlierIds; ++slot) {
        const char* id = ids->Slots[slot];
        if (*id && strcmp(id, loginId) != 0)
            next.emplace_back(slot + 1, id);
    }
    return next;
}

int Login_WriteRecentIds(const char* loginId, const RecentIds* ids)
{
    // Keys of the old list that the new one does not reuse must go, or an
    // old id would come back under a gap's number.
    std::vector<char> text(kSectionBytes, '\0');
    const DWORD length = GetPrivateProfileSectionA(kSection, text.data(), kSectionBytes, Util_GetProgramIniPath());
    for (const char* line = text.data(); *line && line < text.data() + length; line += strlen(line) + 1) {
        const std::string key(line, strcspn(line, "="));
        Util_WriteIniString(kSection, key.c_str(), nullptr);
    }
    int written = 1;
    for (const auto& entry : Login_NextRecentIds(loginId, ids)) {
        char key[16];
        snprintf(key, sizeof(key), "QPN%d", entry.first);
        written &= Util_WriteIniString(kSection, key, entry.second.c_str());
    }
    return written;
}
