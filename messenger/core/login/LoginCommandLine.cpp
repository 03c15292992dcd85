#include "LoginCommandLine.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

const char kIdOption[] = "/QPN:";
const char kLinkScheme[] = "quill://";

std::string Lower(const char* text)
{
    std::string lower = text ? text : "";
    for (char& c : lower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The command line without leading blanks and one opening quote; a shell
// hands links over quoted.
const char* Start(const char* commandLine)
{
    if (!commandLine)
        return "";
    while (*commandLine == ' ' || *commandLine == '\t')
        ++commandLine;
    return *commandLine == '"' ? commandLine + 1 : commandLine;
}

bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix) {
        if (tolower(static_cast<unsigned char>(*text)) != tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

int Copy(const std::string& value, char* output, size_t size)
{
    if (!output || !size)
        return 0;
    if (value.empty() || value.size() >= size) {
        output[0] = '\0';
        return 0;
    }
    memcpy(output, value.c_str(), value.size() + 1);
    return 1;
}

// The value of a link parameter up to the next '&' (or the closing quote
// or the end). Only a whole parameter name counts: "id=" does not match
// inside "userid=".
bool LinkValue(const char* link, const char* name, std::string* value)
{
    const size_t length = strlen(name);
    for (const char* at = strstr(link, name); at; at = strstr(at + 1, name)) {
        if (at != link && !strchr("?&/", at[-1]))
            continue;
        const char* begin = at + length;
        *value = std::string(begin, strcspn(begin, "&\""));
        return true;
    }
    return false;
}

std::string TrimBlanksAndQuotes(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\"");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\"") - first + 1);
}

}  // namespace

int Login_IsQuillLink(const char* commandLine)
{
    return StartsWithNoCase(Start(commandLine), kLinkScheme) ? 1 : 0;
}

int Login_ParseInitialId(const char* commandLine, char* id, size_t size)
{
    const char* text = Start(commandLine);
    std::string value;
    if (StartsWithNoCase(text, kIdOption))
        value = TrimBlanksAndQuotes(text + strlen(kIdOption));
    else if (Login_IsQuillLink(commandLine) && !LinkValue(text, "QPN=", &value))
        LinkValue(text, "id=", &value);
    return Copy(value, id, size);
}

int Login_ParseLinkPassword(const char* commandLine, char* password, size_t size)
{
    std::string value;
    if (Login_IsQuillLink(commandLine))
        LinkValue(Start(commandLine), "password=", &value);
    return Copy(value, password, size);
}

int Login_IsEmptyOr(const char* commandLine, const char* option)
{
    const std::string text = Lower(TrimBlanksAndQuotes(commandLine ? commandLine : "").c_str());
    return text.empty() || text == Lower(option) ? 1 : 0;
}
