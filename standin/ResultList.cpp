#include "ResultList.h"

namespace {

void WriteItem(const CResultItem& item, int depth, std::string* out)
{
    const std::string indent(static_cast<size_t>(depth) * 4, ' ');
    std::string attributes;
    for (const auto& a : item.Attributes)
        attributes += " " + a.first + "=\"" + Standin_EscapeXml(a.second) + "\"";
    if (!item.IsContainer && item.Children.empty()) {
        *out += indent + "<child href=\"" + Standin_EscapeXml(item.Href) + "\"" + attributes + " />\n";
        return;
    }
    *out += indent + "<child>\n";
    *out += indent + "<Topic id=\"" + Standin_EscapeXml(item.Href) + "\"" + attributes + ">\n";
    for (const CResultItem& child : item.Children)
        WriteItem(child, depth + 1, out);
    *out += indent + "</Topic>\n";
    *out += indent + "</child>\n";
}

}  // namespace

std::string Standin_EscapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // A line break inside a value would end the client's tag scan.
        case '\r':
        case '\n': out += ' '; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string Standin_WriteResultList(const std::vector<CResultItem>& items)
{
    return Standin_WriteResultList(items, {});
}

std::string Standin_WriteResultList(const std::vector<CResultItem>& items,
                                    const std::vector<std::pair<std::string, std::string>>& listAttributes)
{
    std::string out = "<RDF:RDF>\n<Topic id=\"ResultList\"";
    for (const auto& a : listAttributes)
        out += " " + a.first + "=\"" + Standin_EscapeXml(a.second) + "\"";
    out += " >\n";
    for (const CResultItem& item : items)
        WriteItem(item, 1, &out);
    out += "\n</Topic>\n</RDF:RDF>\n";
    return out;
}
