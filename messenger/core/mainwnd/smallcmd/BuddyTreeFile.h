// The buddy list as an RDF file of its own: exported for a backup or
// another computer, imported under the list's root.
#pragma once

#include <windows.h>

#include "rdf.h"

// A temporary copy of the folder with its non-empty properties and its
// sub-folders copied in turn; other children are shared. Null when the
// children cannot be listed, or for folders nested deeper than 32 levels
// (a document whose folders hold themselves).
RDF_Resource Main_CopyResourceTree(RDF_Resource folder);

// Appends the children of the file's result list (folders as copies) to
// the buddy-list root. 0, with the list unchanged, when the file is no
// readable result-list document or names the list's root.
int Main_ImportBuddyTreeFile(const char* path);
// Writes the buddy list's children as a result-list document; the old file
// stays whole when writing fails. 1 when written.
int Main_ExportBuddyTreeFile(const char* path);

// The same with the file chosen in the open or save dialog (filter *.rdf,
// folder remembered under [PBuddyFile] InitDir); a refused import or a
// failed export is said in a message box. 0 when cancelled or failed.
int ImportBuddyTree(HWND owner);
int ExportBuddyTree(HWND owner);
