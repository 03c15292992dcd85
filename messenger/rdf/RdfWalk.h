// The containers open in a walk over children, outermost first. A document
// can link a container under itself or under one of its own descendants; a
// walk that enters only containers not yet on its path always ends.
#pragma once

#include "rdf.h"

#include <algorithm>
#include <vector>

class CWalkPath {
public:
    // False when r is already being walked: the link closes a loop.
    bool Enter(RDF_Resource r)
    {
        if (std::find(m_Path.begin(), m_Path.end(), r) != m_Path.end())
            return false;
        m_Path.push_back(r);
        return true;
    }

    void Leave() { m_Path.pop_back(); }

    size_t Depth() const { return m_Path.size(); }

private:
    std::vector<RDF_Resource> m_Path;
};
