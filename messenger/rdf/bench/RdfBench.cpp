// Fills the store with 1,000,000 assertions on 100,000 resources and times
// assertion and lookup; memory per assertion comes from the working set.
#include "rdfstore.h"

#include <windows.h>
#include <psapi.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace {

const int kResources = 100000;
const int kStringProperties = 8;
const int kLinksPerResource = 2;
const int kPerResource = kStringProperties + kLinksPerResource;

size_t WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.WorkingSetSize;
}

double Seconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// Scatters the lookups over the resources, as a real session's would be.
int Scattered(int n)
{
    return static_cast<int>((n * 7919LL) % kResources);
}

} // namespace

int main()
{
    if (RDF_Init() != 0)
        return 1;
    const char* urls[] = {"rdf:remoteStore", nullptr};
    RDF_DB db = RDF_GetDB(urls);
    RDF_DataSource* store = RDF_GetRemoteStore();
    RDF_Resource properties[kPerResource];
    for (int k = 0; k < kStringProperties; ++k)
        properties[k] = RDF_GetResource(db, ("prop" + std::to_string(k)).c_str(), 1);
    for (int k = kStringProperties; k < kPerResource; ++k)
        properties[k] = RDF_GetCoreProperty(RDF_CORE_PARENT);

    std::vector<std::string> ids(kResources);
    std::vector<std::string> values(kResources);
    for (int i = 0; i < kResources; ++i) {
        ids[i] = "pmtp:///user" + std::to_string(i) + "@\xB3\xD7\xC0\xCC\xB9\xF6";
        values[i] = std::to_string(i);
    }
    std::vector<RDF_Resource> resources(kResources);

    size_t before = WorkingSet();
    double start = Seconds();
    size_t made = 0;
    for (int i = 0; i < kResources; ++i)
        resources[i] = RDF_GetResource(db, ids[i].c_str(), 1);
    for (int i = 0; i < kResources; ++i) {
        RDF_Resource r = resources[i];
        for (int k = 0; k < kStringProperties; ++k)
            made += RDF_StoreAssert(store, r, properties[k], &values[i][0], RDF_STRING_TYPE, 1) != nullptr;
        // Each resource lies in two containers; every container gets two children.
        made += RDF_StoreAssert(store, r, properties[kStringProperties],
                                resources[(i + 1) % kResources], RDF_RESOURCE_TYPE, 1) != nullptr;
        made += RDF_StoreAssert(store, r, properties[kStringProperties],
                                resources[(i + 7) % kResources], RDF_RESOURCE_TYPE, 1) != nullptr;
    }
    double assertSeconds = Seconds() - start;
    size_t after = WorkingSet();

    start = Seconds();
    size_t found = 0;
    for (int n = 0; n < kResources * kPerResource; ++n) {
        int k = n % kPerResource;
        RDF_Resource r = RDF_GetResource(db, ids[Scattered(n)].c_str(), 0);
        int type = k < kStringProperties ? RDF_STRING_TYPE : RDF_RESOURCE_TYPE;
        found += RDF_PeekSlotValue(db, r, properties[k], type, 0, 1) != nullptr;
    }
    double lookupSeconds = Seconds() - start;
    start = Seconds();
    size_t again = 0;
    for (int n = 0; n < kResources * kPerResource; ++n)
        again += RDF_GetResource(db, ids[Scattered(n)].c_str(), 0) != nullptr;
    double idSeconds = Seconds() - start;

    printf("assertions made: %zu, lookups answered: %zu\n", made, found);
    printf("ns per assert (incl. making the resources): %.1f\n", assertSeconds * 1e9 / double(made));
    printf("ns per lookup (id index + slot value): %.1f\n", lookupSeconds * 1e9 / double(found));
    printf("ns per id lookup alone: %.1f\n", idSeconds * 1e9 / double(again));
    printf("bytes per assertion (working set, incl. resources and ids): %.1f\n",
           double(after - before) / double(made));
    RDF_Shutdown();
    return made == size_t(kResources) * kPerResource && found == made ? 0 : 1;
}
