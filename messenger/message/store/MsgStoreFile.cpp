#include "MsgStoreFile.h"

#include "FileUtil.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

const char kFooter[] = "</RDF:RDF>";

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A store file is whole when it reads and ends with the document's footer:
// anything else was cut short or is not ours.
bool IsWholeDocument(const std::string& path)
{
    size_t length = 0;
    char* text = Util_ReadWholeFile(path.c_str(), &length);
    if (!text)
        return false;
    std::string content(text, length);
    free(text);
    const size_t end = content.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || end + 1 < strlen(kFooter))
        return false;
    return content.compare(end + 1 - strlen(kFooter), strlen(kFooter), kFooter) == 0
        && content.find("<RDF:RDF>") != std::string::npos;
}

std::string Stamp()
{
    time_t now = time(nullptr);
    struct tm local = {};
    if (const struct tm* found = localtime(&now))
        local = *found;
    char text[32] = "";
    strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// "<head><stamp><tail>", or with "_2", "_3"... before the tail when taken,
// so nothing kept is ever overwritten.
std::string FreeName(const std::string& head, const std::string& tail)
{
    const std::string stamp = Stamp();
    std::string name = head + stamp + tail;
    for (int n = 2; Exists(name); ++n)
        name = head + stamp + "_" + std::to_string(n) + tail;
    return name;
}

std::string Extension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("\\/");
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(dot) : std::string();
}

struct CWriteJob {
    const std::vector<RDF_Resource>* Records;
    size_t First;
    size_t End;
};

int WriteRecords(const char* path, void* context)
{
    const CWriteJob* job = static_cast<const CWriteJob*>(context);
    FILE* file = fopen(path, "wb");
    if (!file)
        return 0;
    int ok = RDF_WriteListHeader(file);
    for (size_t i = job->First; ok && i < job->End; ++i)
        ok = RDF_WriteListItem((*job->Records)[i], file, 0, nullptr);
    ok = ok && RDF_WriteListFooter(file) && fflush(file) == 0 && !ferror(file);
    return fclose(file) == 0 && ok;
}

}  // namespace

int MsgStore_IsFileLarger(const char* path, unsigned long long limit)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size = {};
    const BOOL known = GetFileSizeEx(file, &size);
    CloseHandle(file);
    return known && static_cast<unsigned long long>(size.QuadPart) > limit ? 1 : 0;
}

RDF_Resource MsgStore_Container(const std::string& baseId)
{
    return RDF_GetSubResource(baseId.c_str(), RDF_RESULT_LIST_NAME, 1);
}

MsgStoreLoadResult MsgStore_LoadFile(const CMsgStoreFile& file, std::string* movedTo)
{
    RDF_Resource container = MsgStore_Container(file.BaseId);
    RDF_RemoveChildren(container);
    std::string path = file.Path;
    if (!Exists(path) && !file.LegacyPath.empty() && Exists(file.LegacyPath) && IsWholeDocument(file.LegacyPath)) {
        // The older file becomes the store file; it goes only once the copy
        // is in place.
        if (Util_CopyFile(file.Path.c_str(), file.LegacyPath.c_str()))
            DeleteFileA(file.LegacyPath.c_str());
        else
            path = file.LegacyPath;
    }
    if (!Exists(path))
        return MSGSTORE_EMPTY;
    if (IsWholeDocument(path) && RDF_LoadFile(path.c_str(), file.BaseId.c_str()))
        return MSGSTORE_LOADED;
    const std::string aside = FreeName(path + ".unreadable-", "");
    if (!MoveFileA(path.c_str(), aside.c_str()))
        return MSGSTORE_BLOCKED;
    if (movedTo)
        *movedTo = aside;
    return MSGSTORE_MOVED_ASIDE;
}

int MsgStore_SaveFile(const CMsgStoreFile& file, std::string* archive)
{
    RDF_Resource container = MsgStore_Container(file.BaseId);
    std::vector<RDF_Resource> records;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(children))
        records.push_back(child);
    RDF_DisposeCursor(children);

    size_t keep = records.size();
    if (MsgStore_IsFileLarger(file.Path.c_str(), file.LargeBytes) && records.size() > file.KeepRecords)
        keep = file.KeepRecords;
    if (keep < records.size()) {
        // The archive is complete before any record leaves the store, so a
        // failure at any point loses nothing.
        const std::string ext = Extension(file.Path);
        const std::string name = FreeName(file.Path.substr(0, file.Path.size() - ext.size()) + "_", ext);
        CWriteJob old = {&records, keep, records.size()};
        if (!Util_ReplaceFile(name.c_str(), WriteRecords, &old, 0))
            return 0;
        if (archive)
            *archive = name;
    }
    CWriteJob kept = {&records, 0, keep};
    if (!Util_ReplaceFile(file.Path.c_str(), WriteRecords, &kept, 0))
        return 0;
    for (size_t i = keep; i < records.size(); ++i)
        RDF_RemoveChild(container, records[i]);
    return 1;
}
