// The class factory of the XecureWeb object.
#ifndef XECURE_CLASS_FACTORY_H
#define XECURE_CLASS_FACTORY_H

#include <windows.h>
#include <unknwn.h>

#include <atomic>

class CClassFactory : public IClassFactory {
public:
    CClassFactory();
    virtual ~CClassFactory();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    std::atomic<ULONG> m_Refs;
};

#endif
