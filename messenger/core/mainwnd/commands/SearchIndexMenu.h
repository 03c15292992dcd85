// The search indexes the service offers for a search box: a menu of their
// titles, and how each wants its results shown.
#pragma once

#include "rdflib.h"

#include <windows.h>

// One item per index of the list, titled by its "Title", with ids from 1
// in list order and the index as item data; the index whose id is the
// box's engine is checked. Null without a list or an index.
HMENU Ticker_BuildSearchIndexMenu(RDF_Resource list, const char* engine);
// The index chosen from that menu, or null.
RDF_Resource Ticker_SearchIndexOf(HMENU menu, int id);
// 1 when the results open in the program's own browser: "BrowserType" is
// missing or "Internal".
int Ticker_IndexOpensInside(RDF_Resource index);
