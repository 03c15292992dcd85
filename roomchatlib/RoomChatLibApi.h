// Export marker of RoomChatLib. The PPCP parser is also built natively (for
// the fuzzer), where there is nothing to export.
#pragma once

#if defined(_WIN32) && defined(ROOMCHATLIB_BUILD)
#define ROOMCHATLIB_API __declspec(dllexport)
#elif defined(_WIN32)
#define ROOMCHATLIB_API __declspec(dllimport)
#else
#define ROOMCHATLIB_API
#endif
