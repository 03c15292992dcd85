// The message manager's text export: records written as readable text,
// one header line, the text and a separator each.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "rdf.h"

// The text of the records in their order; sent says whose list they are
// from (the other party is the recipient then). Records without a kind
// are left out.
std::string MsgMgr_BuildExportText(const std::vector<RDF_Resource>& records, bool sent);
// Asks for a file and writes the selected (or all) rows of the current
// list there. 1 when a file was written.
int MsgMgr_ExportText(HWND manager, bool selectedOnly);
