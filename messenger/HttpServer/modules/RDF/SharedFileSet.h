// The files the user offered to buddies: which full local path which user
// (by qualified id) may fetch from the peer server. Offers stand until they
// are withdrawn or the server stops (logout).
#pragma once

#include <string>
#include <vector>

class CSharedFileSet {
public:
    // Offers the path to the id, qualified; the same pair may come again.
    void Add(const char* path, const char* id);
    // Withdraws one offer of the pair (an offer that did not go out).
    void Remove(const char* path, const char* id);
    // 1 when the very path was offered to the id, the id qualified first
    // (ids compare case-blind). Another spelling of the path, even one that
    // names the same file, is no offer.
    int Contains(const char* path, const char* id) const;
    // Withdraws every offer.
    void Clear();

private:
    struct CEntry {
        std::string Path;
        std::string Id;
    };
    std::vector<CEntry> m_Entries;
};

// The set of the run.
extern CSharedFileSet g_SharedFileSet;
