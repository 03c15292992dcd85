#include "MsgStore.h"

#include "LogFile.h"
#include "MessageIds.h"
#include "MsgLink.h"
#include "MsgStoreFile.h"
#include "ProgramFolders.h"
#include "ResString.h"
#include "SafeName.h"
#include "Session.h"
#include "rdflib.h"

#include <string>
#include <vector>

namespace {

enum { kReceived = 0, kSent = 1 };

// Per container: whether its file was read (or found missing, or moved
// aside), so a save can never replace a file that was not read.
int g_Loaded[2];
int g_StoreLoaded;

bool StorePath(std::string* path, const char* extension)
{
    char stem[MAX_PATH];
    const char* name = g_Session.GetAuthId();
    if (!name || !*name || !Util_MakeSafeName(stem, sizeof stem, name, SAFENAME_FILE) || !*stem)
        return false;
    *path = std::string(Util_GetLogsFolder()) + "\\" + stem + extension;
    return true;
}

bool FileOf(int which, CMsgStoreFile* file)
{
    if (!StorePath(&file->Path, which == kReceived ? ".rcv" : ".snt"))
        return false;
    if (which == kReceived)
        StorePath(&file->LegacyPath, ".msg");
    file->BaseId = Util_GetResString(which == kReceived ? IDS_RES_RECEIVED : IDS_RES_SENT, 0);
    return true;
}

void LoadOne(HWND manager, int which)
{
    CMsgStoreFile file;
    g_Loaded[which] = 0;
    if (!FileOf(which, &file))
        return;
    std::string aside;
    const MsgStoreLoadResult result = MsgStore_LoadFile(file, &aside);
    if (result == MSGSTORE_MOVED_ASIDE)
        g_LogFile.Printf("MsgStore: unreadable %s moved to %s\n", file.Path.c_str(), aside.c_str());
    if (result == MSGSTORE_BLOCKED) {
        g_LogFile.Printf("MsgStore: unreadable %s kept, not saved this run\n", file.Path.c_str());
        return;
    }
    g_Loaded[which] = 1;
    RDF_Resource container = MsgStore_Container(file.BaseId);
    std::vector<RDF_Resource> records;
    RDF_Cursor children = RDF_GetChildren(container);
    while (RDF_Resource child = RDF_Next(children))
        records.push_back(child);
    RDF_DisposeCursor(children);
    int row = 0;
    for (RDF_Resource record : records) {
        // Requests and invitations of an earlier run can no longer be taken.
        if (which == kReceived)
            RDF_SetProperty(record, "Used", "1");
        if (which == kReceived ? MsgLink_AddReceivedRow(manager, record, row) : MsgLink_AddSentRow(manager, record, row))
            ++row;
    }
}

int SaveOne(int which)
{
    CMsgStoreFile file;
    if (!g_Loaded[which] || !FileOf(which, &file))
        return 0;
    std::string archive;
    const int saved = MsgStore_SaveFile(file, &archive);
    if (!archive.empty())
        g_LogFile.Printf("MsgStore: older records of %s moved to %s\n", file.Path.c_str(), archive.c_str());
    return saved;
}

}  // namespace

bool MsgStore_Load(HWND manager)
{
    g_StoreLoaded = 0;
    LoadOne(manager, kReceived);
    LoadOne(manager, kSent);
    MsgLink_OnStoreLoaded(manager);
    g_StoreLoaded = 1;
    return true;
}

int MsgStore_SaveReceived(HWND)
{
    return SaveOne(kReceived);
}

int MsgStore_SaveSent(HWND)
{
    return SaveOne(kSent);
}

int MsgStore_IsLoaded(void)
{
    return g_StoreLoaded;
}

void MsgStore_Reset(void)
{
    g_StoreLoaded = 0;
    g_Loaded[kReceived] = g_Loaded[kSent] = 0;
}

RDF_Resource MsgStore_GetReceived(void)
{
    return MsgStore_Container(Util_GetResString(IDS_RES_RECEIVED, 0));
}

RDF_Resource MsgStore_GetSent(void)
{
    return MsgStore_Container(Util_GetResString(IDS_RES_SENT, 0));
}
