#include "WindowRegistry.h"

#include "rdflib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kRegistry[] = "QP:MessageHistory";

RDF_Resource Registry(int create)
{
    return RDF_GetResource(RDFLib_GetDB(), kRegistry, create);
}

// Handles are 32-bit values even in a 64-bit process, so the decimal text
// is the same in every build.
std::string HandleText(HWND window)
{
    char text[16];
    snprintf(text, sizeof text, "%ld", HandleToLong(window));
    return text;
}

}  // namespace

HWND MsgWnd_FindWindow(const char* buddyId)
{
    if (!buddyId || !*buddyId)
        return nullptr;
    const char* value = RDF_GetProperty(Registry(0), buddyId);
    return value ? static_cast<HWND>(LongToHandle(atol(value))) : nullptr;
}

std::string MsgWnd_GetBuddyId(HWND window)
{
    RDF_Resource registry = Registry(0);
    if (!registry || !window)
        return std::string();
    const std::string wanted = HandleText(window);
    std::string found;
    RDF_Cursor labels = RDF_GetArcLabels(registry);
    while (RDF_Resource label = RDF_Next(labels)) {
        const char* name = RDF_GetResourceId(label);
        const char* value = name ? RDF_GetProperty(registry, name) : nullptr;
        if (name && *name && value && *value && wanted == value) {
            found = name;
            break;
        }
    }
    RDF_DisposeCursor(labels);
    return found;
}

void MsgWnd_RegisterWindow(const char* buddyId, HWND window)
{
    if (buddyId && *buddyId)
        RDF_SetProperty(Registry(1), buddyId, HandleText(window).c_str());
}
