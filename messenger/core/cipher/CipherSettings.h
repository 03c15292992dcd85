// Reads the built-in key's base text and pass phrase from resource.inf.
#pragma once

// Section "Crypt", keys "KeyBase" and "KeyPhrase"; a missing or empty key
// keeps the built-in default. resourceInfPath is a full path. Returns 1
// when the values were taken, 0 when one is unusable (then nothing changes).
int Crypt_LoadKeySettings(const char* resourceInfPath);
