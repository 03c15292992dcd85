// The secret of the sealed texts, from the setting beside the library.
#pragma once

#include <string>

// Reads [TokenKit] Secret of tokenkit.ini in the library's own folder, or
// the default when it is missing or empty. 0 when the value is too long to
// be read whole (then no text should be sealed or opened with a cut one).
int TokenKit_ReadSecret(std::string* secret);
