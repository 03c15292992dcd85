// Form fields of a URL's query, as the browser library posts them.
#pragma once

#include <cstddef>

// One field; a list ends with a pair of nulls.
struct FormField {
    const char* Name;
    const char* Value;
};

// Copies the URL into the work buffer and points `base` at the part before
// '?' and the fields at the "name=value" chunks after it (chunks without
// '=' are skipped). The field array holds `maxFields` pairs, the closing
// null pair included. 0 for an empty URL, or one that does not fit the
// work buffer or the array.
int Bind_SplitUrlQuery(const char* url, char* work, size_t workSize, const char** base, FormField* fields,
                       size_t maxFields);
