#include "StatusBody.h"

namespace {

void AddLine(std::string* body, const char* name, const char* value)
{
    if (!body->empty())
        *body += "\r\n";
    *body += name;
    *body += ':';
    for (const char* c = value ? value : ""; *c; ++c)
        *body += (*c == '\r' || *c == '\n') ? ' ' : *c;
}

}  // namespace

std::string Presence_BuildStatusBody(const CStatusFields& fields)
{
    std::string body;
    AddLine(&body, "Status", fields.Status);
    AddLine(&body, "Privacy", fields.Privacy);
    AddLine(&body, "NickName", fields.NickName);
    AddLine(&body, "RealName", fields.RealName);
    if (fields.UserDefined) {
        AddLine(&body, "UserDefined", fields.UserDefined);
        if (fields.RedirCS && *fields.RedirCS)
            AddLine(&body, "RedirCS", fields.RedirCS);
    }
    return body;
}
