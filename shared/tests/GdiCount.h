// GDI objects in use by this process, to catch handles a window leaves
// behind.
#pragma once

// GetGuiResources where the system reports it. Wine answers 0, so there
// the count is the size of its handle table less the handles still free,
// found by taking them all and giving them back; it moves by exactly one
// with every object created or deleted.
long Gdi_ObjectsInUse(void);
