// The stock server's request forms: the code search, the list loads and
// the changes reported to the synchronisation URLs. Every value a user
// typed or a server sent is form-coded, so none can add parameters.
#pragma once

#include <initializer_list>
#include <string>

// The base followed by the start of a query: "?" after a plain address,
// nothing after one that already ends its query with '?' or '&', else "&".
std::string Stock_QueryStart(const std::string& base);

// Letter search: "Initial=<initial>"; text search: "userkey=<text>"; each
// followed by "&" and the market parameter ("Place=0" to "Place=2").
std::string Stock_LetterSearchUrl(const std::string& service, const char* initial, int market);
std::string Stock_TextSearchUrl(const std::string& service, const char* text, int market);
// A list load: "id=<user>&" and the group parameter ("" or "Group=<code>").
std::string Stock_LoadUrl(const std::string& service, const char* userId, const std::string& groupParam);

struct CStockField {
    const char* Key;
    std::string Value;
};
// A change: "id=<user>&Command=<n>", each "&Key=value", then "&" and the
// group parameter; "" when the synchronisation URL is empty.
std::string Stock_ChangeUrl(const char* syncUrl, const char* userId, int command,
                            std::initializer_list<CStockField> fields, const std::string& groupParam);
// An empty price, amount or alarm goes as "0".
std::string Stock_NumberOrZero(const char* text);
