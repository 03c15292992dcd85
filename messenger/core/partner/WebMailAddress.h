// E-mail addresses that reach web-mail and mailto: links. They come from
// buddies and servers, so only a plain address goes into a link, escaped.
#pragma once

#include <cstddef>

// Checks the address (local@domain, dot-separated host labels, at most 254
// characters) and writes it percent-encoded into `size` bytes ('@' and the
// unreserved characters stay). 0 with an empty output when it is no plain
// address or does not fit.
int WebMail_EncodeAddress(const char* address, char* output, size_t size);

// "mailto:" with the encoded address; 0 as above.
int WebMail_MailtoLink(const char* address, char* output, size_t size);
