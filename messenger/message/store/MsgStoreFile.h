// One message container and its file: loading with the older file as a
// fallback, saving by an atomic replace with old records rotated into an
// archive, and an unreadable file moved aside.
#pragma once

#include "rdf.h"

#include <string>

// Store files above this many bytes are large; a save then keeps the newest
// records in the file and moves the rest to an archive.
const unsigned long long kMsgStoreLargeBytes = 0x180000;
const size_t kMsgStoreKeepRecords = 201;

enum MsgStoreLoadResult {
    MSGSTORE_LOADED = 1,      // the file's records are in the container
    MSGSTORE_EMPTY = 2,       // no file: an empty container
    MSGSTORE_MOVED_ASIDE = 3, // an unreadable file was moved aside: empty
    MSGSTORE_BLOCKED = 0      // unreadable and could not be moved: saving must not run
};

struct CMsgStoreFile {
    std::string Path;         // "<logs>\<stem>.rcv"
    std::string LegacyPath;   // "<logs>\<stem>.msg", or ""
    std::string BaseId;       // the container's parent, a language-resource id
    unsigned long long LargeBytes = kMsgStoreLargeBytes;
    size_t KeepRecords = kMsgStoreKeepRecords;
};

// 1 when the file exists and is bigger than the limit.
int MsgStore_IsFileLarger(const char* path, unsigned long long limit);

// The container of the base id (created when missing).
RDF_Resource MsgStore_Container(const std::string& baseId);

// Empties the container and reads the file into it. An older file is read
// when the store file is missing, and becomes the store file.
MsgStoreLoadResult MsgStore_LoadFile(const CMsgStoreFile& file, std::string* movedTo);

// Writes the container to the file; 1 when the new file is in place. The
// archive's path goes to *archive when records were rotated out.
int MsgStore_SaveFile(const CMsgStoreFile& file, std::string* archive);
