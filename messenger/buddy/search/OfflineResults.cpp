#include "OfflineResults.h"

#include "ResultRows.h"
#include "SearchPages.h"
#include "ServiceLink.h"
#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

RDF_Resource Map(const char* name)
{
    return RDF_GetResource(RDFLib_GetDB(), name, 1);
}

std::string Decimal(LONG_PTR value)
{
    return std::to_string(static_cast<long long>(value));
}

LONG_PTR Number(const char* text)
{
    return text ? static_cast<LONG_PTR>(_strtoi64(text, nullptr, 10)) : 0;
}

bool IdOnlyList()
{
    RDF_Resource list = RDF_GetResource(RDFLib_GetDB(), "RSC:OFFSLST", 0);
    const char* option = RDF_GetProperty(list, "Option");
    return option && _stricmp(option, "IDOnly") == 0;
}

void SetDescribedCell(HWND list, int row, const char* name, const char* value)
{
    const int column = Search_GetListColumn(name);
    if (column >= 0)
        Search_SetCell(list, row, column, value);
}

}  // namespace

int Search_FillOfflineResults(HWND page, HWND list, RDF_Resource reply, int askStatus)
{
    SearchFill fill;
    if (Config_IsOwnEdition()) {
        fill.Cell = Search_SetFixedOfflineColumn;
    } else {
        fill.Cell = SetDescribedCell;
        fill.IdOnly = IdOnlyList();
    }
    return Search_FillResults(page, list, reply, fill, askStatus);
}

int Search_GetListColumn(const char* name)
{
    const char* value = name && *name ? RDF_GetProperty(Map("QP:OfflineSearchListColumn"), name) : nullptr;
    return value ? static_cast<int>(Number(value)) : -1;
}

void Search_SetListColumn(const char* name, int column)
{
    if (name && *name)
        RDF_SetPropertyInt(Map("QP:OfflineSearchListColumn"), name, column);
}

void Search_SetControlKey(const char* key, HWND window)
{
    if (key && *key)
        RDF_SetProperty(Map("QP:OfflineSearchKey"), key, Decimal(reinterpret_cast<LONG_PTR>(window)).c_str());
}

const char* Search_GetControlKey(HWND window)
{
    RDF_Resource keys = Map("QP:OfflineSearchKey");
    const std::string wanted = Decimal(reinterpret_cast<LONG_PTR>(window));
    const char* found = nullptr;
    RDF_Cursor arcs = RDF_GetArcLabels(keys);
    while (RDF_Resource property = RDF_Next(arcs)) {
        const char* name = RDF_GetResourceId(property);
        const char* value = RDF_GetProperty(keys, name);
        if (value && wanted == value) {
            found = name;
            break;
        }
    }
    RDF_DisposeCursor(arcs);
    return found;
}

void Search_SetControlNode(HWND window, RDF_Resource item)
{
    RDF_SetProperty(Map("QP:OfflineSearchNode"), Decimal(reinterpret_cast<LONG_PTR>(window)).c_str(),
                    Decimal(reinterpret_cast<LONG_PTR>(item)).c_str());
}

RDF_Resource Search_GetControlNode(HWND window)
{
    const char* value =
        RDF_GetProperty(Map("QP:OfflineSearchNode"), Decimal(reinterpret_cast<LONG_PTR>(window)).c_str());
    return reinterpret_cast<RDF_Resource>(Number(value));
}

void Search_ClearFormControls(void)
{
    RDF_SetPropertyInt(Map("QP:OfflineSearchCtrl"), "Count", 0);
}

void Search_AddFormControl(HWND window)
{
    RDF_Resource controls = Map("QP:OfflineSearchCtrl");
    const int count = Search_GetFormControlCount();
    RDF_SetProperty(controls, ("Ctl" + std::to_string(count)).c_str(), Decimal(reinterpret_cast<LONG_PTR>(window)).c_str());
    RDF_SetPropertyInt(controls, "Count", count + 1);
}

int Search_GetFormControlCount(void)
{
    return static_cast<int>(Number(RDF_GetProperty(Map("QP:OfflineSearchCtrl"), "Count")));
}

HWND Search_GetFormControl(int index)
{
    if (index < 0 || index >= Search_GetFormControlCount())
        return nullptr;
    const char* value = RDF_GetProperty(Map("QP:OfflineSearchCtrl"), ("Ctl" + std::to_string(index)).c_str());
    return reinterpret_cast<HWND>(Number(value));
}
