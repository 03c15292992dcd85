// Sites and user ids read from URLs. Results marked "new" are heap texts
// the caller frees with free(). Pure computation.
#pragma once

#include <cstddef>

// New text: scheme and host of a URL. A text without ':' is cut at its
// first '/'; one whose ':' is followed by "//" at the first '/' behind the
// host; one with ':' but no "//" is not cut. Then everything from the first
// '?' and the first '#' goes, and blanks are stripped. Null gives "".
char* Util_GetUrlSite(const char* url);

// New text: the user id a URL names: what follows the first '#'; else for
// "scheme://host/..." everything behind that '/'; a text with neither ':'
// nor '/' is the id itself; other forms give "". An id without '@' is
// qualified (Config_QualifyUserId); blanks are stripped. Null gives "".
char* Util_GetUserIdFromUrl(const char* url);

// The canonical resource id of a buddy into `size` bytes: "pmtp:///" and
// the id when the text was a bare id, else the site, "/" and the id.
// 0 with an empty output when no id can be made or it does not fit.
int Util_NormalizeBuddyUrl(char* destination, size_t size, const char* url);

// The part behind the last '/', or the whole text when there is none or
// nothing follows it.
const char* Util_LastPathPart(const char* text);

// New text: a copy of the text (prefix and last path part) in a zeroed
// block five times its length plus one; null for null or no memory.
char* Util_DupIdPath(const char* text);

// New text: the user id of Util_GetUserIdFromUrl in a zeroed block five
// times its length plus one, where callers may extend it; null for null.
char* Util_GetUserIdCopy(const char* url);
