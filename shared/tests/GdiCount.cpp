#include "GdiCount.h"

#include <windows.h>

#include <vector>

namespace {

const long kWineHandleTable = 65536;

long FreeHandles()
{
    std::vector<HRGN> taken;
    taken.reserve(kWineHandleTable);
    while (taken.size() < static_cast<size_t>(kWineHandleTable)) {
        HRGN region = CreateRectRgn(0, 0, 1, 1);
        if (region == nullptr)
            break;
        taken.push_back(region);
    }
    for (HRGN region : taken)
        DeleteObject(region);
    return static_cast<long>(taken.size());
}

} // namespace

long Gdi_ObjectsInUse(void)
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported != 0)
        return static_cast<long>(reported);
    return kWineHandleTable - FreeHandles();
}
