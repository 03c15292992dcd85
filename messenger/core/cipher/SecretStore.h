// The one way a secret (the login password, the mail password) is kept in
// the program ini: protected for the Windows user (DPAPI) and written as
// base64. Older files hold the value-cipher form or plain base64; those are
// still read, and rewritten protected at once. No secret reaches the log.
#pragma once

#include <cstddef>

// The secret of section/key into `size` bytes. 1 when one was read (an
// older form is rewritten protected), 0 with an empty output when the key is
// missing, the value is unreadable or does not fit.
int Util_ReadSecret(const char* section, const char* key, char* secret, size_t size);

// Stores the secret protected; a null or empty secret removes the key.
// 1 when the ini was written.
int Util_WriteSecret(const char* section, const char* key, const char* secret);
