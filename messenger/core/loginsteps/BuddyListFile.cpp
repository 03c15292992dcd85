#include "LoginSteps.h"

#include "FileUtil.h"
#include "LangResIds.h"
#include "LoginStepsInternal.h"
#include "LoginStepsState.h"
#include "MainState.h"
#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "SafeName.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdio>

namespace {

const int kUploadService = 0x401;
const size_t kSectionSize = 260;

struct ListPart {
    UINT TextId;         // 0: the resource is named by Id
    const char* Id;
    unsigned Flags;
    const char* Type;
};

const ListPart kListParts[] = {
    {IDS_RES_BUDDYLIST, nullptr, 0x33A, "PBuddy"},
    {IDS_RES_PRIVACYLIST, nullptr, 0x406, nullptr},
    {IDS_RES_ALLOWLIST, nullptr, 6, nullptr},
    {IDS_RES_LOCALCHANNELS, nullptr, 0, nullptr},
    {IDS_RES_STOCKPORTFOLIO, nullptr, 0, nullptr},
    {IDS_RES_STOCKINTEREST, nullptr, 0, nullptr},
    {0, "QP:OnlineOption", 0, nullptr},
};

// "<logs>\<id>.rdf"; the id is made a plain file name ('*' as '#') so it
// cannot lead out of the logs folder.
bool BuddyListPath(char* path, size_t size)
{
    char name[MAX_PATH];
    if (!Util_MakeSafeName(name, sizeof name, g_Session.GetAuthId(), SAFENAME_FILE))
        return false;
    const int written = snprintf(path, size, "%s\\%s.rdf", Util_GetLogsFolder(), name);
    return written > 0 && (size_t)written < size;
}

int WriteList(const char* path, void*)
{
    FILE* file = fopen(path, "w+");
    if (!file)
        return 0;
    int ok = RDF_WriteListHeader(file);
    for (const ListPart& part : kListParts) {
        const char* id = part.TextId ? Util_GetResString(part.TextId, 0) : part.Id;
        if (RDF_Resource r = RDF_GetResource(RDFLib_GetDB(), id, 0))
            ok = ok && RDF_WriteListItem(r, file, part.Flags, part.Type);
    }
    ok = ok && RDF_WriteListFooter(file);
    ok = ok && !ferror(file);
    return fclose(file) == 0 && ok;
}

CRdfRequest* MakeUpload(const char* path)
{
    char url[kServiceUrlSize] = "";
    SvcUrl_GetUrl(url, sizeof url, kUploadService, "", nullptr);
    CRdfRequest* request = new CRdfRequest(url, 0);
    if (!request->AddPostFile(path)) {
        delete request;
        return nullptr;
    }
    request->SetMethod(kNetPut);
    request->SetOwner(Main_GetWindow(), WM_COMMAND, kCmdBuddyListUploaded);
    return request;
}

void SendUpload(int silent)
{
    char path[MAX_PATH];
    CRdfRequest* request = BuddyListPath(path, sizeof path) ? MakeUpload(path) : nullptr;
    if (!request)
        return;
    if (silent)
        request->SetMode(kNetModeSilent);
    Login_SetUploadPending(0);
    request->Send();
}

}  // namespace

int SaveBuddyList(int upload)
{
    char path[MAX_PATH];
    if (!g_Session.GetBuddyListReceived() || !BuddyListPath(path, sizeof path))
        return 0;
    // A failed write keeps the old file, and nothing is uploaded.
    if (!Util_ReplaceFile(path, WriteList, nullptr, 0))
        return 0;
    char section[kSectionSize];
    if (Util_GetUserSection(g_Session.GetAuthId(), section, sizeof section))
        Util_WriteIniInt(section, "PResourceSaved", g_Session.GetLoginTime() + 1);
    if (upload)
        SendUpload(0);
    else
        Login_SetUploadPending(1);
    return 1;
}

void Main_UploadBuddyList(void)
{
    if (g_Session.GetBuddyListReceived() && Login_IsUploadPending())
        SendUpload(1);
}

CNetRequest* Main_MakeBuddyListUpload(void)
{
    char path[MAX_PATH];
    if (!g_Session.GetBuddyListReceived() || !SaveBuddyList(0) || !BuddyListPath(path, sizeof path))
        return nullptr;
    return MakeUpload(path);
}
