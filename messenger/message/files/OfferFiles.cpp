#include "OfferFiles.h"

#include "FileRows.h"
#include "FileXferIds.h"

OfferFileCheck FileXfer_CheckOfferFile(const std::string& path, COfferedFile* file)
{
    const std::string full = FileXfer_FullPath(path.c_str());
    HANDLE handle = full.empty() ? INVALID_HANDLE_VALUE
                                 : CreateFileA(full.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return OFFER_FILE_UNREADABLE;
    LARGE_INTEGER size = {};
    const BOOL known = GetFileSizeEx(handle, &size);
    CloseHandle(handle);
    if (!known)
        return OFFER_FILE_UNREADABLE;
    if (size.QuadPart <= 0)
        return OFFER_FILE_EMPTY;
    file->Path = full;
    file->Size = static_cast<uint64_t>(size.QuadPart);
    return OFFER_FILE_OK;
}

namespace {

UINT FailureText(OfferFileCheck check)
{
    return check == OFFER_FILE_EMPTY ? IDS_FILE_EMPTY : IDS_FILE_CANNOT_OPEN;
}

}  // namespace

bool FileXfer_BuildOffer(const std::vector<std::string>& paths, const std::string& ownUrl,
                         const std::string& fontAttrs, COfferBuild* offer, UINT* failure)
{
    *failure = 0;
    COfferedFile main;
    const OfferFileCheck mainCheck = paths.empty() ? OFFER_FILE_UNREADABLE : FileXfer_CheckOfferFile(paths[0], &main);
    if (mainCheck != OFFER_FILE_OK) {
        *failure = FailureText(mainCheck);
        return false;
    }
    std::vector<COfferedFile> files;
    for (const std::string& path : paths) {
        COfferedFile file;
        const OfferFileCheck check = FileXfer_CheckOfferFile(path, &file);
        if (check != OFFER_FILE_OK) {
            *failure = FailureText(check);
            files.clear();
            break;
        }
        files.push_back(file);
    }
    offer->MainPath = main.Path;
    offer->Attributes = FileXfer_OfferAttrs(main.Size, files, ownUrl, fontAttrs);
    offer->OfferedPaths.assign(1, main.Path);
    for (const COfferedFile& file : files)
        if (file.Path != main.Path)
            offer->OfferedPaths.push_back(file.Path);
    return true;
}
