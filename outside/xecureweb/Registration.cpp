// Self-registration under HKEY_CLASSES_ROOT\CLSID, as regsvr32 asks for it.
#include "Server.h"
#include "XecureWeb.h"

#include <objbase.h>
#include <olectl.h>

#include <string>

namespace {

const wchar_t kClassName[] = L"XecureWeb block cipher";

// "CLSID\{...}", or the empty text when the class id cannot be written.
std::wstring ClassKeyPath()
{
    wchar_t clsid[40];
    if (!StringFromGUID2(CLSID_XecureWeb, clsid, 40))
        return std::wstring();
    return std::wstring(L"CLSID\\") + clsid;
}

LONG SetText(HKEY key, const wchar_t* name, const wchar_t* value)
{
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
}

LONG WriteClassKeys(const wchar_t* classPath, const wchar_t* modulePath)
{
    HKEY classKey;
    LONG result = RegCreateKeyExW(HKEY_CLASSES_ROOT, classPath, 0, nullptr, 0, KEY_WRITE, nullptr,
                                  &classKey, nullptr);
    if (result != ERROR_SUCCESS)
        return result;
    result = SetText(classKey, nullptr, kClassName);
    HKEY serverKey;
    if (result == ERROR_SUCCESS)
        result = RegCreateKeyExW(classKey, L"InprocServer32", 0, nullptr, 0, KEY_WRITE, nullptr,
                                 &serverKey, nullptr);
    if (result == ERROR_SUCCESS) {
        result = SetText(serverKey, nullptr, modulePath);
        // The object keeps per-call state and has no proxy: callers reach
        // it from their own apartment only.
        if (result == ERROR_SUCCESS)
            result = SetText(serverKey, L"ThreadingModel", L"Apartment");
        RegCloseKey(serverKey);
    }
    RegCloseKey(classKey);
    return result;
}

}  // namespace

extern "C" HRESULT WINAPI DllRegisterServer()
{
    const std::wstring classPath = ClassKeyPath();
    wchar_t modulePath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(Xecure_GetModule(), modulePath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || classPath.empty())
        return SELFREG_E_CLASS;
    const LONG result = WriteClassKeys(classPath.c_str(), modulePath);
    if (result != ERROR_SUCCESS) {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, classPath.c_str());
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

extern "C" HRESULT WINAPI DllUnregisterServer()
{
    const std::wstring classPath = ClassKeyPath();
    if (classPath.empty())
        return SELFREG_E_CLASS;
    const LONG result = RegDeleteTreeW(HKEY_CLASSES_ROOT, classPath.c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND ? S_OK : SELFREG_E_CLASS;
}
