// The session-key library tokenkit.dll, loaded by name for one use and
// released again; each function is looked up by name.
#pragma once

#include "TokenKit.h"

#include <windows.h>

class CTokenKitLib {
public:
    CTokenKitLib();
    ~CTokenKitLib();
    CTokenKitLib(const CTokenKitLib&) = delete;
    CTokenKitLib& operator=(const CTokenKitLib&) = delete;

    // True when the library loaded with all four functions.
    bool IsComplete() const { return Decode && KeyToTime && TimeToKey && Encode; }

    TokenKitDecodeAllProc Decode;
    TokenKitKey2TimeProc KeyToTime;
    TokenKitTime2KeyProc TimeToKey;
    TokenKitEncodeAllProc Encode;

private:
    HMODULE m_Module;
};
