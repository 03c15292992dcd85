// Text helpers shared by the RDF store and the rest of the program. Only
// ASCII letters are folded: ids and values are EUC-KR, whose bytes of 0x80
// and above must compare unchanged.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// 1 when text begins with prefix, ASCII letters compared case-blind.
int startsWith(const char* prefix, const char* text);
// 1 when text ends with suffix, case-blind.
int RDF_EndsWith(const char* suffix, const char* text);
// 1 when pattern occurs in text, case-blind.
int RDF_Substring(const char* text, const char* pattern);
// Difference of the first differing folded bytes; 1 or -1 when one text is
// a prefix of the other; 0 when equal. Null counts as the empty text.
int RDF_CaseCompare(const char* a, const char* b);
// Position of the first (or last) occurrence of c, -1 when absent.
ptrdiff_t RDF_CharIndex(const char* text, char c);
ptrdiff_t RDF_LastCharIndex(const char* text, char c);
// Fresh copy of text up to its first '#'; null when text begins with '#'.
char* RDF_IdBeforeHash(const char* text);
// 1 for ids beginning "separator" or "nc:separator", case-blind.
int RDF_IsSeparator(const char* id);

// Allocation is always zero-filled; release ignores null; copying null
// gives a new empty text.
void* RDF_Alloc(size_t size);
void RDF_Free(void* block);
char* RDF_CopyString(const char* text);

// Exported under NSPR's names, with NSPR's declarations, so a module that
// includes both headers still compiles.
char* PL_strcat(char* dest, const char* src);
// A null text compares as its address.
int PL_strncasecmp(const char* a, const char* b, uint32_t max);

#ifdef __cplusplus
}
#endif
