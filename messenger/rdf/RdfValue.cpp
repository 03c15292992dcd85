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

namespace {

// Replaces the entities of [text, text + length) into out; returns the
// length written, without a terminator.
size_t ReplaceEntities(const char* text, size_t length, char* out)
{
    const char* end = text + length;
    char* at = out;
    for (const char* p = text; p < end;) {
        const char* amp = RDF_FindEither(p, end, '&', '&');
        if (amp == end) {
            memcpy(at, p, size_t(end - p));
            at += end - p;
            break;
        }
        memcpy(at, p, size_t(amp - p));
        at += amp - p;
        p = amp + 1;
        *at++ = '&';
        for (const Entity& entity : kEntities) {
            if (RDF_TokenStarts(p, size_t(end - p), entity.Name)) {
                at[-1] = entity.Character;
                p += strlen(entity.Name);
                break;
            }
        }
    }
    return size_t(at - out);
}

} // namespace

std::string RDF_DecodeEntities(const char* text)
{
    size_t length = strlen(text);
    std::string out(length, '\0');
    out.resize(ReplaceEntities(text, length, &out[0]));
    return out;
}

size_t RDF_DecodeInto(const char* text, size_t length, char* out)
{
    if (RDF_TokenStarts(text, length, "&e") || RDF_TokenStarts(text, length, "<&e")) {
        std::string whole(text, length);
        std::string plain(length + 1, '\0');
        if (RDF_DecipherValue(&plain[0], whole.c_str(), strlen(whole.c_str()))) {
            size_t size = strlen(plain.c_str());
            memcpy(out, plain.c_str(), size + 1);
            return size;
        }
    }
    size_t size = ReplaceEntities(text, length, out);
    out[size] = '\0';
    return size;
}

std::string RDF_DecodeText(const char* text)
{
    size_t length = strlen(text);
    std::string out(length + 1, '\0');
    out.resize(RDF_DecodeInto(text, length, &out[0]));
    return out;
}
