// Where a page's background image is downloaded to. Pure computation.
#pragma once

#include <string>

// Downloads bigger than this are refused.
const unsigned WB_BACKGROUND_MAX_BYTES = 4u * 1024 * 1024;

// The local file name of a background image: the URL must be http or https
// and no longer than 300 bytes; the name is the part after the last "/"
// (at least 5 characters), lowered, every character outside a-z, 0-9, ".",
// "-" and "_" made "_", no leading dot, at most 64 characters (the end
// kept). False when the URL is refused.
bool WBB_FileName(const std::string& url, std::string* name);
// The picture kinds a background may be: 1 JPEG, 2 GIF, 0 none (loads nothing).
int WBB_ImageKind(const std::string& name);
