#include "RdfParse.h"
#include "rdfvalue.h"

#include "Base64.h"
#include "ValueCipher.h"

#include <string.h>

namespace {

std::string g_UserKey;

enum class Key { BuiltIn, User, None };

struct CipherForm {
    const char* Prefix;
    Key KeyKind;
};

// Tested in this order; the bracketed forms mark whole bodies.
const CipherForm kForms[] = {
    {"&eu1;", Key::BuiltIn}, {"<&eu1;>", Key::BuiltIn}, {"&eu2;", Key::User},
    {"<&eu2;>", Key::User},  {"&eb;", Key::None},       {"<&eb;>", Key::None},
};

struct Entity {
    const char* Name;
    char Character;
};

// Longer forms first, so "lt;" is consumed whole before "lt".
const Entity kEntities[] = {
    {"nbsp;", ' '}, {"quot;", '"'}, {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'},
    {"nbsp", ' '},  {"quot", '"'},  {"amp", '&'},  {"lt", '<'},  {"gt", '>'},
};

} // namespace

extern "C" {

void RDF_SetUserKey(const char* userNumber)
{
    g_UserKey = userNumber ? userNumber : "";
}

int RDF_DecipherValue(char* destination, const char* text, size_t length)
{
    if (!destination)
        return 0;
    destination[0] = '\0';
    if (!text)
        return 0;
    for (const CipherForm& form : kForms) {
        if (!startsWith(form.Prefix, text))
            continue;
        const char* rest = text + strlen(form.Prefix);
        if (strlen(rest) > length)
            return 0;
        switch (form.KeyKind) {
        case Key::BuiltIn:
            return Crypt_DecryptValue(destination, rest, nullptr);
        case Key::User:
            // The cipher takes no empty key: the value waits for the login.
            return !g_UserKey.empty() && Crypt_DecryptValue(destination, rest, g_UserKey.c_str());
        case Key::None:
            if (Base64_Decode(rest, destination) > 0)
                return 1;
            destination[0] = '\0';
            return 0;
        }
    }
    return 0;
}

char* RDF_DecodeValue(const char* text)
{
    return text ? RDF_CopyString(RDF_DecodeText(text).c_str()) : nullptr;
}

} // extern "C"

std::string RDF_DecodeEntities(const char* text)
{
    std::string out;
    out.reserve(strlen(text));
    for (const char* p = text; *p;) {
        if (*p != '&') {
            out += *p++;
            continue;
        }
        const Entity* found = nullptr;
        for (const Entity& entity : kEntities) {
            if (startsWith(entity.Name, p + 1)) {
                found = &entity;
                break;
            }
        }
        if (found) {
            out += found->Character;
            p += 1 + strlen(found->Name);
        } else {
            out += *p++;
        }
    }
    return out;
}

std::string RDF_DecodeText(const char* text)
{
    if (startsWith("&e", text) || startsWith("<&e", text)) {
        size_t length = strlen(text);
        std::string plain(length + 1, '\0');
        if (RDF_DecipherValue(&plain[0], text, length)) {
            plain.resize(strlen(plain.c_str()));
            return plain;
        }
    }
    return RDF_DecodeEntities(text);
}
