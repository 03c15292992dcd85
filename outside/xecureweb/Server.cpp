#include "Server.h"

#include "ClassFactory.h"
#include "XecureWeb.h"

#include <atomic>
#include <new>

namespace {

HMODULE g_Module;
std::atomic<long> g_ServerRefs(0);

}  // namespace

HMODULE Xecure_GetModule()
{
    return g_Module;
}

std::string Xecure_GetModuleFilePath(const char* fileName)
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(g_Module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1) + fileName;
}

void Xecure_AddServerRef()
{
    ++g_ServerRefs;
}

void Xecure_ReleaseServerRef()
{
    --g_ServerRefs;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_Module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_XecureWeb))
        return CLASS_E_CLASSNOTAVAILABLE;
    CClassFactory* factory = new (std::nothrow) CClassFactory();
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(iid, object);
    factory->Release();
    return result;
}

extern "C" HRESULT WINAPI DllCanUnloadNow()
{
    return g_ServerRefs == 0 ? S_OK : S_FALSE;
}
