#include "StoreFixture.h"

#include "rdflib.h"

#include <windows.h>

namespace {

unsigned g_Scratch;

}  // namespace

void CStoreTest::SetUp()
{
    RDFLib_Initialize();
    m_Folder.reset(new CTempProgramFolder());
}

void CStoreTest::TearDown()
{
    m_Folder.reset();
}

CMsgStoreFile CStoreTest::File(const std::string& name)
{
    CMsgStoreFile file;
    file.Path = m_Folder->File(name);
    file.BaseId = "QP:Test" + name + std::to_string(++g_Scratch);
    return file;
}

void CStoreTest::Fill(const std::string& baseId, const std::string& prefix, int count)
{
    RDF_Resource container = MsgStore_Container(baseId);
    for (int i = 0; i < count; ++i) {
        const std::string id = "http://records.test/" + prefix + std::to_string(i);
        RDF_Resource record = RDF_GetResource(RDFLib_GetDB(), id.c_str(), 1);
        RDF_SetProperty(record, "MsgType", "MESSAGE");
        RDF_SetProperty(record, "Content", "7JWI64WV");
        RDF_AddChild(container, record);
    }
}

std::vector<std::string> CStoreTest::Ids(const std::string& baseId)
{
    std::vector<std::string> ids;
    RDF_Cursor children = RDF_GetChildren(MsgStore_Container(baseId));
    while (RDF_Resource child = RDF_Next(children)) {
        const std::string id = RDF_GetResourceUrl(child);
        ids.push_back(id.substr(id.find_last_of('/') + 1));
    }
    RDF_DisposeCursor(children);
    return ids;
}

std::vector<std::string> CStoreTest::FileIds(const std::string& path)
{
    CMsgStoreFile reader;
    reader.Path = path;
    reader.BaseId = "QP:Reader" + std::to_string(++g_Scratch);
    if (MsgStore_LoadFile(reader, nullptr) != MSGSTORE_LOADED)
        return {"<not loaded>"};
    return Ids(reader.BaseId);
}

std::vector<std::string> CStoreTest::FolderFiles(const std::string& pattern) const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(m_Folder->File(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}
