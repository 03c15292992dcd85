// What the standard headers of a request are made of, read from the
// session, the edition and the settings.
#pragma once

#include "StandardHeaders.h"

#include <string>

// resource.inf [Default] Language, else the interface language text.
const char* NetReq_GetLanguage(void);

// The texts the input points to live in `store` (or in the session).
void NetReq_GatherHeaderInput(const char* url, const char* targetId, int useStoredLogin, NETHEADERINPUT* input,
                              std::string store[5]);

// A burst of requests (one notice to each of many buddies) reads the
// settings and session texts of the standard headers once: while a batch
// lives, the first request's texts serve every later one. Batches nest; a
// request's own URL and target are read for each.
class CNetHeaderBatch {
public:
    CNetHeaderBatch();
    ~CNetHeaderBatch();
    CNetHeaderBatch(const CNetHeaderBatch&) = delete;
    CNetHeaderBatch& operator=(const CNetHeaderBatch&) = delete;
};
