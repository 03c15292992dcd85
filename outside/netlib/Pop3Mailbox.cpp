#include "Pop3Mailbox.h"


namespace {

// Splits "a b" into two fields; the first must be a decimal number.
bool SplitNumber(const std::string& line, uint64_t* number, std::string* rest)
{
    size_t i = 0;
    uint64_t value = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (i >= 18)
            return false;
        value = value * 10 + (uint64_t)(line[i] - '0');
        ++i;
    }
    if (i == 0 || (i < line.size() && line[i] != ' '))
        return false;
    while (i < line.size() && line[i] == ' ')
        ++i;
    *number = value;
    *rest = line.substr(i);
    return true;
}

bool ParseNumber(const std::string& text, uint64_t* value)
{
    std::string rest;
    return SplitNumber(text, value, &rest);
}

std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

Pop3ReplyKind POP3_ReplyKind(const std::string& line)
{
    if (line.compare(0, 3, "+OK") == 0 && (line.size() == 3 || line[3] == ' '))
        return POP3_REPLY_OK;
    if (line.compare(0, 4, "-ERR") == 0 && (line.size() == 4 || line[4] == ' '))
        return POP3_REPLY_ERR;
    return POP3_REPLY_BAD;
}

bool CPop3Mailbox::SetStat(const std::string& line)
{
    if (POP3_ReplyKind(line) != POP3_REPLY_OK || line.size() < 5)
        return false;
    uint64_t count = 0;
    std::string rest;
    if (!SplitNumber(line.substr(4), &count, &rest) || count > 0xFFFFFFFFu)
        return false;
    uint64_t size = 0;
    if (!ParseNumber(rest, &size))
        return false;
    m_Count = (uint32_t)count;
    m_Size = size;
    return true;
}

CPop3Mailbox::Message* CPop3Mailbox::Find(uint32_t number)
{
    for (Message& m : m_Messages)
        if (m.Number == number)
            return &m;
    return nullptr;
}

bool CPop3Mailbox::AddListLine(const std::string& line)
{
    uint64_t number = 0, size = 0;
    std::string rest;
    if (!SplitNumber(line, &number, &rest) || number == 0 || number > 0xFFFFFFFFu)
        return false;
    if (!ParseNumber(rest, &size) || Find((uint32_t)number))
        return false;
    m_Messages.push_back(Message{(uint32_t)number, size, std::string()});
    return true;
}

bool CPop3Mailbox::AddUidlLine(const std::string& line)
{
    uint64_t number = 0;
    std::string id;
    if (!SplitNumber(line, &number, &id) || id.empty() || number > 0xFFFFFFFFu)
        return false;
    Message* m = Find((uint32_t)number);
    if (!m)
        return false;
    m->Uidl = id;
    return true;
}

std::string CPop3Mailbox::BuildReply() const
{
    std::string out = "<RDF:RDF>\n<Topic id=\"ResultList\">\n";
    out += "<child href=\"mailbox\" Count=\"" + std::to_string(m_Count) + "\" Size=\"" +
           std::to_string(m_Size) + "\" />\n";
    for (const Message& m : m_Messages) {
        out += "<child href=\"msg" + std::to_string(m.Number) + "\" Number=\"" + std::to_string(m.Number) +
               "\" Size=\"" + std::to_string(m.Size) + "\"";
        if (!m.Uidl.empty())
            out += " UIDL=\"" + Escape(m.Uidl) + "\"";
        out += " />\n";
    }
    out += "</Topic>\n</RDF:RDF>";
    return out;
}
