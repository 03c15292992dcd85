// The config.ini the stand-in serves: its template with every service base
// pointing at the stand-in itself. Pure computation.
#pragma once

#include <string>

// Replaces $(BASE) by the base URL ("http://127.0.0.1:<port>") and
// $(DOMAIN) by the home domain.
std::string ConfigIni_Expand(const std::string& templateText, const std::string& baseUrl, const std::string& domain);

// A version text that changes whenever the served text does, so that a
// client holding the file of an earlier port fetches it again.
std::string ConfigIni_VersionOf(const std::string& text);
