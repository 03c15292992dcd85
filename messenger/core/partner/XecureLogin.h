// The XecureWeb login of the REZUVER partner edition: the credentials query
// is sealed by the vendor's COM component and the names of the reply come
// back sealed.
#pragma once

#include <cstddef>

// Characters of a sealed block that go into the query.
const size_t kXecureBlockChars = 499;
// Room for the escaped block: every character may become three.
const size_t kXecureQuerySize = kXecureBlockChars * 3 + 1;
// Room for an opened text, terminator included.
const size_t kXecurePlainSize = 200;

// 1 when resource.inf names the edition "REZUVER" (case-blind).
int Config_IsTalvoEdition(void);

// Seals the text and writes it escaped for a URL query into `size` bytes.
// 0 when the component is missing or fails, or the escaped block does not
// fit; the component's message is then shown and logged.
int Login_XecureEncrypt(const char* plainText, char* output, size_t size);
// Opens a block into kXecurePlainSize bytes. 0 on a failure as above.
int Login_XecureDecrypt(const char* block, char* output);
// Drops the component object kept since its first use.
void Login_ReleaseXecure(void);

// The block (at most kXecureBlockChars of it) with ' ', '%', '&', '+', '='
// and '?' percent-escaped, into `size` bytes; 0 when it does not fit, and
// the output is then empty.
int Login_EscapeXecureBlock(const char* block, char* output, size_t size);
