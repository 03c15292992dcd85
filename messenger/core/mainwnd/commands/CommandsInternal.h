// What the main window's commands share inside their library.
#pragma once

#include <windows.h>

#include "rdf.h"

class CTreeItem;

// The result list of the reply resource in lParam; null for a failed
// request (0) or a flag.
RDF_Resource Main_ReplyResultList(LPARAM lParam);

// The selected item of the main tab host's current pane, or null.
CTreeItem* Main_GetSelectedItem(void);
