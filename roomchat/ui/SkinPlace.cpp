#include "SkinPlace.h"

#include <cstring>

namespace {

const SkinBox kNoBox = {-1, -1, 0, 0};

}  // namespace

bool SkinPlace_Area(const SkinBox& client, int apply, int controlId, int splitLeft, int splitRight,
                    SkinBox* area)
{
    *area = client;
    switch (apply) {
    case 1:
        if (splitLeft > 0)
            area->Left = splitLeft;
        if (splitRight > 0)
            area->Right = splitRight;
        return true;
    case 2:
        if (splitRight <= 0)
            return false;
        area->Left = splitRight;
        return true;
    case 3:
        if (splitLeft > 0)
            area->Left = splitLeft;
        return true;
    case 4:
        if (splitLeft <= 0)
            return false;
        area->Right = controlId == 52001 ? splitLeft + 6 : splitLeft;
        return true;
    default:
        return true;
    }
}

bool SkinPlace_Rect(const SkinBox& area, const int types[4], const int positions[4], bool lineItem,
                    SkinBox* out)
{
    const int width = area.Right - area.Left;
    if (width <= 0) {
        *out = kNoBox;
        return false;
    }
    int c[4];
    for (int i = 0; i < 4; ++i) {
        // A percentage is always of the width, for the vertical values too.
        c[i] = types[i] >= 1 && types[i] <= 100 ? types[i] * width / 100 + positions[i] : positions[i];
    }
    out->Left = c[0] + (c[0] < 0 ? area.Right : area.Left);
    out->Top = c[1] + (c[1] < 0 ? area.Bottom : area.Top);
    out->Right = types[2] == -3 ? out->Left + c[2] : c[2] + (c[2] <= 0 ? area.Right : area.Left);
    const int relativeHeight = lineItem ? -3 : -4;
    out->Bottom = types[3] == relativeHeight ? out->Top + c[3] : c[3] + (c[3] <= 0 ? area.Bottom : area.Top);
    return true;
}

bool SkinPlace_Applies(const char* services, const char* serviceId, bool simpleMode)
{
    if (!services)
        return false;
    if (simpleMode)
        return strstr(services, "SM") != nullptr;
    return serviceId && *serviceId && strstr(services, serviceId) != nullptr;
}
