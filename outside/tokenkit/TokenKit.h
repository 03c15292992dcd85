// tokenkit.dll: the session-key library. The messenger and QpAuto load it by
// name ("tokenkit.dll" beside the program) and look each function up by
// name; the login service issues what DecodeAll reads and accepts what
// time2key and EncodeAll write.
//
// Setting: the secret all texts are sealed with is the value "Secret" of
// section [TokenKit] of tokenkit.ini beside tokenkit.dll; missing or empty,
// it is kTokenKitDefaultSecret. The service must use the same secret.
//
// Sealed text (all three kinds):
//   base64url (RFC 4648 section 5, alphabet A-Z a-z 0-9 - _, no '=' padding)
//   of the bytes
//     version  1 byte   0x01
//     purpose  1 byte   'S' session text, 'T' time key, 'C' cookie hand-over
//     nonce    8 bytes  random, fresh for every text
//     body     n bytes  payload XOR keystream
//     tag     16 bytes  first 16 bytes of HMAC-SHA256(Km, version..body)
//   with, for the secret's bytes S (no terminator):
//     Ke = HMAC-SHA256(key S, message "tokenkit/enc")
//     Km = HMAC-SHA256(key S, message "tokenkit/mac")
//     keystream = HMAC-SHA256(Ke, version|purpose|nonce|be32(0)),
//                 HMAC-SHA256(Ke, version|purpose|nonce|be32(1)), ...
//                 (be32: the block counter, 4 bytes, most significant first)
//   A reader rejects other alphabets, padding, a text shorter than 26 bytes
//   once decoded, another version or purpose, and a tag that differs.
//
// Payloads:
//   'S' the session text of the login reply's "key": Set-Cookie lines and
//       headers as the service writes them, for example
//       "Set-Cookie: TM_ID=alice; path=/\r\n"
//       "Set-Cookie: TM_SESSION=<time key>; path=/\r\n"
//       "Set-Cookie: TM_KELONAME=Alice; path=/\r\n"
//       or, for a refused login, "X-Login-Error: 401\r\n" (500: the
//       service failed). No zero byte.
//   'T' the server time in seconds as plain decimal digits ("1766000000"),
//       at most 4294967295.
//   'C' target URL, "\n", session key, "\n", cookie string (the cookie
//       items, each followed by "\n", ending with "TM_SESSION=<key>\n").
//
// Python, for one sealed text:
//   import hmac, hashlib, base64, os
//   mac = lambda k, m: hmac.new(k, m, hashlib.sha256).digest()
//   def seal(secret, purpose, payload, nonce=None):
//       ke, km = mac(secret, b"tokenkit/enc"), mac(secret, b"tokenkit/mac")
//       head = b"\x01" + purpose + (nonce or os.urandom(8))
//       stream = b"".join(mac(ke, head + i.to_bytes(4, "big"))
//                         for i in range((len(payload) + 31) // 32))
//       body = bytes(a ^ b for a, b in zip(payload, stream))
//       tag = mac(km, head + body)[:16]
//       return base64.urlsafe_b64encode(head + body + tag).rstrip(b"=")
#pragma once

#define kTokenKitDefaultSecret "Quill session keys, stand-in service"

// Room time2key needs for a key and its terminator.
#define TOKENKIT_KEY_SIZE 260

#ifdef __cplusplus
extern "C" {
#endif

// The payload of a session text ('S'), or null when the text does not open
// with the secret. The text belongs to the library and stays valid until
// the next DecodeAll call.
const char* DecodeAll(const char* sealedText);

// The seconds a time key ('T') carries, or 0 when it does not open.
unsigned int key2time(const char* key);

// Writes a fresh time key for the seconds into a buffer of at least
// TOKENKIT_KEY_SIZE characters. 1, or 0 with an empty buffer when no key
// could be made (no random nonce, unusable setting).
int time2key(unsigned int seconds, char* key);

// Seals the cookie hand-over ('C') for the portal's redirect endpoint. The
// text belongs to the library and stays valid until the next EncodeAll call;
// it is empty when nothing could be sealed. Null arguments count as empty
// texts.
const char* EncodeAll(const char* cookieString, const char* sessionKey, const char* targetUrl);

typedef const char* (*TokenKitDecodeAllProc)(const char*);
typedef unsigned int (*TokenKitKey2TimeProc)(const char*);
typedef int (*TokenKitTime2KeyProc)(unsigned int, char*);
typedef const char* (*TokenKitEncodeAllProc)(const char*, const char*, const char*);

#ifdef __cplusplus
}
#endif
