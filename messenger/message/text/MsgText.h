// Text operations of the message windows on code-page 949 text, where a
// lead byte (0x81-0xFE) and the byte after it make one character: nothing
// here cuts a character in two or finds a byte inside one. Pure
// computation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// 1 when the byte starts a two-byte character.
int MsgText_IsLeadByte(unsigned char byte);

// The largest length of at most `maxBytes` that ends on a character
// boundary of the text.
size_t MsgText_SafeLength(const char* text, size_t maxBytes);
// Copies at most size - 1 bytes, never half a character; always ends the
// destination. Returns the bytes copied.
size_t MsgText_Copy(char* destination, size_t size, const char* text);

// The character count of the text (a pair counts once).
size_t MsgText_CountChars(const char* text);

// The last single-byte character `ch` of the text, skipping the second
// bytes of pairs; null when there is none.
const char* MsgText_FindLast(const char* text, char ch);
// The first occurrence of `what` at or after `from` that starts on a
// character boundary; npos when there is none (or `what` is empty).
size_t MsgText_Find(const std::string& text, const std::string& what, size_t from);
// The part after the last '/' and then the last '\\'.
const char* MsgText_FileName(const char* path);

// The text up to its first CR or LF.
std::string MsgText_FirstLine(const char* text);

// 1 when the text begins with "http://" or "https://" (case-blind) and a
// host follows: the only texts from a peer that become links.
int MsgText_IsWebLink(const char* text);
// The length of the web link at the start of the text: up to the first
// blank, control character, quote, angle bracket or byte above 0x7E; 0
// when the text does not begin with a web link.
size_t MsgText_WebLinkLength(const char* text);
