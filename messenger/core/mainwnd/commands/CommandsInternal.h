// What the main window's commands share inside their library.
#pragma once

class CTreeItem;

// The selected item of the main tab host's current pane, or null.
CTreeItem* Main_GetSelectedItem(void);
