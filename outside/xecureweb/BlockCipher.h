// Sealing and opening blocks: base64 of IV, AES-128-CBC ciphertext and an
// HMAC-SHA-256 tag over both, with keys derived from the key text.
#ifndef XECURE_BLOCK_CIPHER_H
#define XECURE_BLOCK_CIPHER_H

#include <string>

enum XecureBlockResult {
    XECURE_BLOCK_OK = 0,
    XECURE_BLOCK_DAMAGED = 1,  // not a block, altered, or sealed with another key
    XECURE_BLOCK_PLATFORM = 2  // the crypto provider failed
};

XecureBlockResult Xecure_SealBlock(const std::string& keyText, const std::string& plain,
                                   std::string* block);
XecureBlockResult Xecure_OpenBlock(const std::string& keyText, const std::string& block,
                                   std::string* plain);

#endif
