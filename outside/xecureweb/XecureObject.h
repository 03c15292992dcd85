// The XecureWeb object: IXecureWeb with its IDispatch side.
#ifndef XECURE_OBJECT_H
#define XECURE_OBJECT_H

#include "XecureWeb.h"

#include <atomic>
#include <string>

class CXecureObject : public IXecureWeb {
public:
    CXecureObject();
    virtual ~CXecureObject();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argError) override;

    HRESULT STDMETHODCALLTYPE BlockEnc(BSTR gateway, BSTR path, BSTR plainText, BSTR method,
                                       BSTR* block) override;
    HRESULT STDMETHODCALLTYPE BlockDec(BSTR gateway, BSTR block, BSTR* plainText) override;
    HRESULT STDMETHODCALLTYPE get_LastErrMsg(BSTR* message) override;

private:
    // Sets the message and hands back the empty text: the caller's answer
    // to wrong input.
    HRESULT Refuse(const wchar_t* message, BSTR* out);
    HRESULT CallMember(DISPID id, BSTR* args, BSTR* out);

    std::atomic<ULONG> m_Refs;
    std::string m_Key;
    std::wstring m_LastError;
};

#endif
