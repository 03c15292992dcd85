// The status text and the options copy of the own custom presence.
#include "CustomPresence.h"
#include "UserDefined.h"

#include "Base64.h"
#include "Session.h"
#include "rdflib.h"

#include <string.h>

#include <vector>

RDF_Resource Presence_GetOwnNode(void)
{
    return g_Session.GetLoginResult();
}

RDF_Resource Presence_GetOptionNode(void)
{
    return RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 1);
}

int Presence_GetStateColor(RDF_Resource resource, std::string* out)
{
    Presence_GetUserDefined(resource, "StateClr", out);
    return 1;
}

int Presence_GetStateText(RDF_Resource resource, std::string* out)
{
    std::string code;
    Presence_GetUserDefined(resource, "StateStr", &code);
    out->clear();
    if (code.empty())
        return 1;
    std::vector<char> text(code.size() / 4 * 3 + 4, '\0');
    const int length = Base64_Decode(code.c_str(), text.data());
    if (length > 0)
        out->assign(text.data(), static_cast<size_t>(length));
    return 1;
}

int Presence_GetOwnStateText(std::string* out)
{
    return Presence_GetStateText(Presence_GetOwnNode(), out);
}

int Presence_SetOwnStateText(const char* text)
{
    std::string code;
    if (text && *text) {
        code.assign(Base64_EncodedSize(strlen(text)) + 1, '\0');
        Base64_EncodeString(text, &code[0]);
        code.resize(strlen(code.c_str()));
    }
    Presence_SetUserDefined(Presence_GetOwnNode(), "StateStr", code.c_str());
    return 1;
}

int Presence_SetOptionState(const char* name)
{
    if (name)
        RDF_SetProperty(Presence_GetOptionNode(), "State", name);
    return 1;
}
