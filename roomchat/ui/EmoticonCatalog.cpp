#include "EmoticonCatalog.h"

#include <cstdio>
#include <cstring>

namespace {

const size_t kLineLimit = 999;
const char kFirstLine[] = "#00\tNIMB_CHAT_IMG_DEF";
const char kEndLine[] = "#00\tEND_CHAT_IMG_DEF";

enum LineKind { kRefuse, kEnd, kGroup, kPicture, kSkip };

struct Line {
    LineKind Kind;
    int Number;
    std::string Name;
    std::string File;
};

// Lines are read up to 999 characters and cut at the first CR or LF.
bool NextLine(const std::string& text, size_t* pos, std::string* line, bool* full)
{
    if (*pos >= text.size())
        return false;
    const size_t end = text.find('\n', *pos);
    const size_t stop = end == std::string::npos ? text.size() : end;
    std::string raw = text.substr(*pos, stop - *pos);
    *pos = end == std::string::npos ? text.size() : end + 1;
    *full = raw.size() >= kLineLimit;
    if (raw.size() > kLineLimit)
        raw.resize(kLineLimit);
    const size_t cr = raw.find('\r');
    if (cr != std::string::npos)
        raw.resize(cr);
    *line = raw;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Line Classify(const std::string& line, bool full)
{
    Line result{kRefuse, 0, {}, {}};
    if (line.size() < 4 || line[0] != '#' || !IsDigit(line[1]) || line[3] != '\t')
        return result;
    result.Number = (line[1] - '0') * 10 + (IsDigit(line[2]) ? line[2] - '0' : 0);
    if (result.Number == 0) {
        result.Kind = line == kEndLine ? kEnd : kRefuse;
        return result;
    }
    const size_t tab = line.find('\t', 4);
    // A tab that ends a line cut at the limit leaves the file name unknown.
    const bool hasTab = tab != std::string::npos && !(full && tab + 1 == line.size());
    if (!hasTab) {
        result.Kind = result.Number == 99 ? kRefuse : kSkip;
        return result;
    }
    result.Name = line.substr(4, tab - 4);
    result.File = line.substr(tab + 1);
    result.Kind = result.Number == 99 ? kPicture : kGroup;
    return result;
}

// Walks the catalogue; the callback sees every accepted group and picture
// line and may refuse it. False when the catalogue is refused.
template <typename Visit>
bool Walk(const std::string& text, Visit visit)
{
    size_t pos = 0;
    std::string line;
    bool full = false;
    if (!NextLine(text, &pos, &line, &full) || line != kFirstLine)
        return false;
    while (NextLine(text, &pos, &line, &full)) {
        const Line parsed = Classify(line, full);
        if (parsed.Kind == kRefuse)
            return false;
        if (parsed.Kind == kEnd)
            return true;
        if (parsed.Kind == kSkip)
            continue;
        if (!visit(parsed))
            return false;
    }
    return true;
}

}  // namespace

bool CEmoticonTable::Read(const std::string& catalogue)
{
    std::vector<EmoticonPicture> pictures;
    const bool ok = Walk(catalogue, [&](const Line& line) {
        if (line.Kind == kPicture)
            pictures.push_back({line.Name, line.File});
        return true;
    });
    m_loaded = ok;
    m_pictures = ok ? std::move(pictures) : std::vector<EmoticonPicture>();
    return ok;
}

bool CEmoticonTable::LoadFile(const char* path)
{
    std::string text;
    if (!EmoticonCatalog_ReadFile(path, &text)) {
        m_loaded = false;
        m_pictures.clear();
        return false;
    }
    return Read(text);
}

const char* CEmoticonTable::FindFile(const char* name, size_t length) const
{
    for (const EmoticonPicture& picture : m_pictures) {
        if (picture.Name.size() == length && memcmp(picture.Name.data(), name, length) == 0)
            return picture.File.c_str();
    }
    return nullptr;
}

bool EmoticonCatalog_ReadGroups(const std::string& catalogue, std::vector<EmoticonGroup>* groups)
{
    groups->clear();
    return Walk(catalogue, [&](const Line& line) {
        if (line.Kind == kPicture) {
            if (groups->empty())
                return false;
            groups->back().Pictures.push_back({line.Name, line.File});
            return true;
        }
        int parent = -1;
        if (line.Number > 1) {
            for (int i = static_cast<int>(groups->size()) - 1; i >= 0; --i) {
                if ((*groups)[i].Level < line.Number) {
                    parent = i;
                    break;
                }
            }
            if (parent < 0)
                return false;
        }
        groups->push_back({line.Name, line.File, line.Number, parent, {}});
        return true;
    });
}

std::vector<int> EmoticonCatalog_Descendants(const std::vector<EmoticonGroup>& groups, int group)
{
    std::vector<int> result;
    if (group < 0 || group >= static_cast<int>(groups.size()))
        return result;
    for (size_t i = group + 1; i < groups.size() && groups[i].Level > groups[group].Level; ++i)
        result.push_back(static_cast<int>(i));
    return result;
}

bool EmoticonCatalog_ReadFile(const char* path, std::string* text)
{
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    text->clear();
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
        text->append(chunk, got);
    fclose(file);
    return true;
}
