// User macros in links and texts: "$(ID)", "$(FULLID)", "$(NICKNAME)",
// "$(PASSWORD)" and "$(TARGETID)", matched case-sensitively. Pure
// computation over the session's values.
#pragma once

#include <cstddef>

// The room every caller gives the expanded link.
const size_t kUrlMacroSize = 1024;

struct UrlMacroValues {
    const char* Id;
    const char* FullId;
    const char* NickName;
    const char* Password;
    const char* TargetId;
};

// Copies the template into `size` bytes, each macro replaced by its value
// (null values give nothing); a '$' that starts no macro is copied. The
// result is cut at the end of the buffer. 0 with an empty output when the
// template or output is missing.
int Cmd_ExpandMacrosWith(char* output, size_t size, const char* text, const UrlMacroValues& values);

// A link: "$(PASSWORD)" is filled in only when the result is an http or
// https URL whose host is one of the service's configured hosts
// (SvcUrl_IsServiceHost) and the password does not change that host;
// everywhere else it gives nothing.
int Cmd_ExpandUrlMacros(char* output, size_t size, const char* url, const char* targetId);
// A text shown to the user: "$(PASSWORD)" always gives nothing.
int Cmd_ExpandTextMacros(char* output, size_t size, const char* text, const char* targetId);
