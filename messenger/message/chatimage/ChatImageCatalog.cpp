#include "ChatImageCatalog.h"

#include <cctype>

namespace {

const char kHeader[] = "#00\tNIMB_CHAT_IMG_DEF";
const char kEnd[] = "#00\tEND_CHAT_IMG_DEF";
// Lines longer than this are read in chunks by the file reader; the same
// limit keeps a parsed text read alike.
const size_t kLineMax = 999;

std::vector<ChatImgEntry> g_Catalog;

bool IsDigit(char c)
{
    return isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::vector<ChatImgEntry> ChatImg_ParseCatalog(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        const size_t cr = line.find('\r');
        if (cr != std::string::npos)
            line.resize(cr);
        if (line.size() > kLineMax)
            line.resize(kLineMax);
        lines.push_back(line);
    }
    std::vector<ChatImgEntry> entries;
    if (lines.empty() || lines[0] != kHeader)
        return entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 2 || line[0] != '#' || !IsDigit(line[1]))
            break;
        if (line.size() < 4 || line[3] != '\t')
            return {};
        int number = line[1] - '0';
        if (IsDigit(line[2]))
            number = number * 10 + (line[2] - '0');
        if (number == 0) {
            if (line == kEnd)
                break;
            return {};
        }
        const size_t tab = line.find('\t', 4);
        if (tab == std::string::npos)
            return {};
        ChatImgEntry entry;
        entry.Number = number;
        entry.Name = line.substr(4, tab - 4);
        entry.File = line.substr(tab + 1);
        entries.push_back(entry);
    }
    return entries;
}

void ChatImg_SetCatalog(const std::vector<ChatImgEntry>& entries)
{
    g_Catalog = entries;
}

const std::vector<ChatImgEntry>& ChatImg_GetCatalog()
{
    return g_Catalog;
}

void ChatImg_AddEntry(int number, const std::string& name, const std::string& file)
{
    ChatImgEntry entry;
    entry.Number = number;
    entry.Name = name;
    entry.File = file;
    g_Catalog.push_back(entry);
}

void ChatImg_ClearCatalog()
{
    g_Catalog.clear();
}

const char* ChatImg_FindFile(const std::string& name)
{
    for (const ChatImgEntry& entry : g_Catalog)
        if (entry.Name == name)
            return entry.File.c_str();
    return nullptr;
}

std::vector<ChatImgChunk> ChatImg_SplitTags(const std::string& text)
{
    std::vector<ChatImgChunk> chunks;
    auto plain = [&chunks](const std::string& run) {
        if (run.empty())
            return;
        if (!chunks.empty() && !chunks.back().Image)
            chunks.back().Text += run;
        else
            chunks.push_back({false, run, ""});
    };
    if (g_Catalog.empty() || text.find('<') == std::string::npos) {
        plain(text);
        return chunks;
    }
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('<', at);
        if (open == std::string::npos) {
            plain(text.substr(at));
            break;
        }
        plain(text.substr(at, open - at));
        const size_t close = text.find('>', open + 1);
        if (close == std::string::npos) {
            plain(text.substr(open));
            break;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        const char* file = name.size() < kChatImgTagMax ? ChatImg_FindFile(name) : nullptr;
        if (file)
            chunks.push_back({true, file, text.substr(open, close - open + 1)});
        else
            plain(text.substr(open, close - open + 1));
        at = close + 1;
    }
    return chunks;
}
