// The offline search's result list in both its forms, and the maps that
// tie the form built from the service's description to its controls.
#pragma once

#include <windows.h>

#include "rdf.h"

// Fills list 6082 from a search reply: the fixed cells in the own edition,
// the described columns in partner editions.
int Search_FillOfflineResults(HWND page, HWND list, RDF_Resource reply, int askStatus);

// The column registered for a result property (exact name), or -1.
int Search_GetListColumn(const char* name);
void Search_SetListColumn(const char* name, int column);
// An edit's query key, by its window.
void Search_SetControlKey(const char* key, HWND window);
const char* Search_GetControlKey(HWND window);
// The form item a choice list was built from.
void Search_SetControlNode(HWND window, RDF_Resource item);
RDF_Resource Search_GetControlNode(HWND window);
// The controls of the current form in creation order; a new form starts
// the list afresh.
void Search_ClearFormControls(void);
void Search_AddFormControl(HWND window);
int Search_GetFormControlCount(void);
HWND Search_GetFormControl(int index);
