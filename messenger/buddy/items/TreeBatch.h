// Work on many rows at once (filling a pane, applying a status list): each
// folder's count label is redrawn once when the work ends instead of once
// per row, and the display style is read from the settings file once.
#pragma once

#include "rdf.h"

class CTreeItem;

// Batches nest; the outermost one refreshes the folders it collected. An
// outermost batch over a folder (a fill) asks the presence of the buddies
// made below it once, for the whole folder, when it ends: one notice per
// buddy costs more than the fill itself.
class CTreeBatch {
public:
    explicit CTreeBatch(RDF_Resource folder = nullptr);
    ~CTreeBatch();
    CTreeBatch(const CTreeBatch&) = delete;
    CTreeBatch& operator=(const CTreeBatch&) = delete;
};

// Refreshes the folder now, or when the open batch ends (unless it is
// deleted by then).
void Tree_RefreshFolder(CTreeItem* folder);
// A new buddy item needs its presence: told to the main window now, or by
// the open fill when it ends.
void Tree_PostNewBuddy(RDF_Resource buddy);
// The buddy display style of the settings (1099 to 1106).
int Tree_BuddyDisplayStyle(void);
