// The key setting of the component.
#ifndef XECURE_BLOCK_KEY_H
#define XECURE_BLOCK_KEY_H

#include <string>

// Used when the setting is missing or empty. Peers that open our blocks
// (the stand-in service) load this same component and so share it.
#define XECURE_DEFAULT_BLOCK_KEY "Quill XecureWeb block key 2000"

// `BlockKey` of section `Cipher` of the ini file at `iniPath`.
std::string Xecure_ReadBlockKey(const char* iniPath);

#endif
