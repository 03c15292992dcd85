// Replies in the "ResultList" form the client reads. One writer for every
// reply, so that it can give way to the project's RDF writer in one place.
// Pure computation.
#pragma once

#include <string>
#include <utility>
#include <vector>

// One element of a reply: a leaf <child href=...> or, with children or the
// container flag, a <Topic> that holds them.
struct CResultItem {
    std::string Href;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<CResultItem> Children;
    bool IsContainer = false;

    CResultItem& Add(const std::string& name, const std::string& value)
    {
        Attributes.emplace_back(name, value);
        return *this;
    }
};

// Attribute values and hrefs escaped so that any text comes back unchanged.
std::string Standin_EscapeXml(const std::string& text);

// The whole document: head, the items at depth 1, tail.
std::string Standin_WriteResultList(const std::vector<CResultItem>& items);
// The same with attributes on the list itself.
std::string Standin_WriteResultList(const std::vector<CResultItem>& items,
                                    const std::vector<std::pair<std::string, std::string>>& listAttributes);
