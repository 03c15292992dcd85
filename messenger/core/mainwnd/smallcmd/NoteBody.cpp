#include "NoteBody.h"

#include "Base64.h"

namespace {

std::string OneLine(const std::string& value)
{
    std::string line = value;
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

void AddLine(std::string* body, const char* name, const std::string& value)
{
    *body += std::string(name) + ":" + OneLine(value) + "\r\n";
}

}  // namespace

std::string Main_BuildNoteBody(const CNoteFields& fields)
{
    std::string body;
    AddLine(&body, "To", fields.To);
    const bool multiLine = fields.Text.find('\n') != std::string::npos;
    AddLine(&body, "Subject", multiLine ? std::string() : fields.Text);
    if (multiLine)
        AddLine(&body, "Content", Base64_ToString(fields.Text));
    AddLine(&body, "Fromid", fields.FromId);
    AddLine(&body, "FromNickName", fields.FromNickName);
    if (fields.FromRealName)
        AddLine(&body, "FromRealName", fields.FromRealName);
    if (fields.EMail)
        AddLine(&body, "E-Mail", fields.EMail);
    return body;
}
