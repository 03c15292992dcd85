#include "ModuleDownload.h"

#include "FileDownloadRequest.h"

#include <cstring>
#include <new>

namespace {

bool IsText(const char* field, size_t size)
{
    return field[0] && memchr(field, 0, size);
}

}  // namespace

int Main_StartModuleDownload(const MAINDOWNLOADRECORD* record)
{
    if (!record || !IsWindow(record->Owner) || !IsText(record->Url, sizeof record->Url) ||
        !IsText(record->Path, sizeof record->Path))
        return 0;
    CFileDownloadRequest* request = new (std::nothrow)
        CFileDownloadRequest(record->Owner, record->Url, record->Path, record->Command, 0);
    return request && request->Start() ? 1 : 0;
}
