#include "TokenKitLib.h"

namespace {

template <typename Proc>
Proc Find(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

CTokenKitLib::CTokenKitLib()
    // Only from the program's own folder: a tokenkit.dll in the current
    // folder must not stand in for it. Its own imports come from the system.
    : m_Module(LoadLibraryExA("tokenkit.dll", nullptr,
                              LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32))
{
    Decode = Find<TokenKitDecodeAllProc>(m_Module, "DecodeAll");
    KeyToTime = Find<TokenKitKey2TimeProc>(m_Module, "key2time");
    TimeToKey = Find<TokenKitTime2KeyProc>(m_Module, "time2key");
    Encode = Find<TokenKitEncodeAllProc>(m_Module, "EncodeAll");
}

CTokenKitLib::~CTokenKitLib()
{
    if (m_Module)
        FreeLibrary(m_Module);
}
