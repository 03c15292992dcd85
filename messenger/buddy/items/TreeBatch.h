// Work on many rows at once (filling a pane, applying a status list): each
// folder's count label is redrawn once when the work ends instead of once
// per row, and the display style is read from the settings file once.
#pragma once

class CTreeItem;

// Batches nest; the outermost one refreshes the folders it collected.
class CTreeBatch {
public:
    CTreeBatch();
    ~CTreeBatch();
    CTreeBatch(const CTreeBatch&) = delete;
    CTreeBatch& operator=(const CTreeBatch&) = delete;
};

// Refreshes the folder now, or when the open batch ends (unless it is
// deleted by then).
void Tree_RefreshFolder(CTreeItem* folder);
// The buddy display style of the settings (1099 to 1106).
int Tree_BuddyDisplayStyle(void);
