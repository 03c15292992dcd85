// Numbers of the resources used as properties, which assertions keep in
// place of a pointer. A document names a few dozen properties; the table
// lives for the run, like the resources.
#include "rdfstore.h"

#include <stdlib.h>

namespace {

RDF_Resource g_NoProperty;
// Slot 0 stays empty, so that a resource's 0 means "no number yet".
uint32_t g_Count = 1;
uint32_t g_Slots = 1;

} // namespace

RDF_Resource* RDF_Properties = &g_NoProperty;

extern "C" uint32_t RDF_PropertyNumber(RDF_Resource property)
{
    if (property->PropertyNumber)
        return property->PropertyNumber;
    if (g_Count == g_Slots) {
        if (g_Slots > UINT32_MAX / 2)
            return 0;
        const uint32_t slots = g_Slots < 64 ? 64 : 2 * g_Slots;
        RDF_Resource* grown = static_cast<RDF_Resource*>(
            realloc(RDF_Properties == &g_NoProperty ? nullptr : RDF_Properties, slots * sizeof(RDF_Resource)));
        if (!grown)
            return 0;
        grown[0] = nullptr;
        RDF_Properties = grown;
        g_Slots = slots;
    }
    RDF_Properties[g_Count] = property;
    property->PropertyNumber = g_Count;
    return g_Count++;
}
