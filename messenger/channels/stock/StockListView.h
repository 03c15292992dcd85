// The few list-view calls the stock windows make (columns, rows of texts
// and cells), and the rows of a server's reply.
#pragma once

#include <windows.h>

#include "rdflib.h"

#include <string>
#include <vector>

void StockList_AddColumn(HWND list, int index, UINT titleId, int width, int format);
// Appends a row (item data `data`); its index, or -1.
int StockList_AddRow(HWND list, const std::vector<std::string>& cells, LPARAM data);
void StockList_SetRow(HWND list, int row, const std::vector<std::string>& cells);
std::string StockList_Cell(HWND list, int row, int column);
int StockList_Selected(HWND list);
std::string StockList_Text(HWND dialog, int control);

// A property, or `missing` when the resource lacks it.
std::string Stock_Property(RDF_Resource resource, const char* name, const char* missing);
// Each child of the reply's result list, in order; nothing for no reply.
template <typename F>
void Stock_ForEachResult(RDF_Resource reply, F each)
{
    RDF_Resource list = reply ? RDF_GetResultList(reply) : nullptr;
    RDF_Cursor children = list ? RDF_GetChildren(list) : nullptr;
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr)
        each(child);
    if (children)
        RDF_DisposeCursor(children);
}
