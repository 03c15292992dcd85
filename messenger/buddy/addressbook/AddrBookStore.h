// The address book: its entries are the user resources of the store, kept
// as the children of "http://AddressBook"'s result list and in
// addressbook.rdf of the user's folder, merged with the buddy list at
// every load. UI thread only.
#pragma once

#include <cstddef>
#include <cstdio>

#include "rdf.h"

#define ADDRBOOK_BASE_URL "http://AddressBook"

// Loads the book once per run, then merges the buddies again; the result
// list, or null when it cannot be made.
RDF_Resource AddrBook_Load(void);
// The book's result list when loaded, else null.
RDF_Resource AddrBook_GetList(void);
int AddrBook_IsLoaded(void);

// Links every buddy below the group under the list, with the group path
// added to its "PBuddyDirectories".
void AddrBook_MergeBuddies(RDF_Resource list, RDF_Resource group, const char* path);
// The user id of a resource into the buffer ("" when it has none); 1 when
// one was found.
int AddrBook_GetUserId(RDF_Resource resource, char* buffer, size_t size);

const char* AddrBook_GetNickName(RDF_Resource resource);
const char* AddrBook_GetNotes(RDF_Resource resource);

// Writes addressbook.rdf in one step (the old file stays whole when
// anything fails): 1 when written, 0 otherwise.
int AddrBook_Save(void);
// The file form of the list's entries; 1 when everything was written.
int AddrBook_WriteList(RDF_Resource list, FILE* file);
// Writes the book to any path in one step; 1 when written.
int AddrBook_WriteFile(const char* path);
// Adds the entries of an address-book file to the book; only the contact
// details are taken over, never the presence or address of a user. The
// number of entries added or updated, or -1 when the file does not load or
// holds no list.
int AddrBook_ImportFile(const char* path);

// The files of the user's folder ("" until the book is first used).
const char* AddrBook_GetRdfPath(void);
const char* AddrBook_GetIniPath(void);

// Forgets the loaded book (tests: a new user folder).
void AddrBook_Reset(void);
