// The small text forms requests carry: form-encoded query items, cookie
// items, "Name:value" body lines and blank-separated id lists. Pure
// computation.
#pragma once

#include <map>
#include <string>
#include <vector>

std::string Text_Lower(const std::string& text);
bool Text_EqualNoCase(const std::string& a, const std::string& b);
std::string Text_Trim(const std::string& text);

// '+' becomes a blank and %XX a byte; a '%' without two hex digits stays.
std::string Text_FormDecode(const std::string& text);
// Letters, digits and * - . @ _ stay, a blank becomes '+', the rest %XX:
// the form the client's session-field reader decodes.
std::string Text_FormEncode(const std::string& text);

// Query items of "a=1&b=2", names lower case, values form-decoded.
std::map<std::string, std::string> Text_ParseQuery(const std::string& query);

// Items of a Cookie header ("a=1; b=2;c=3"), names as sent.
std::map<std::string, std::string> Text_ParseCookie(const std::string& cookie);

// "Name:value" lines split at CR LF or LF, names lower case.
std::map<std::string, std::string> Text_ParseColonLines(const std::string& body);

// Ids separated by blanks, commas or semicolons.
std::vector<std::string> Text_SplitIds(const std::string& list);
