#include "ClassFactory.h"

#include "Server.h"
#include "XecureObject.h"

#include <new>

CClassFactory::CClassFactory() : m_Refs(1)
{
    Xecure_AddServerRef();
}

CClassFactory::~CClassFactory()
{
    Xecure_ReleaseServerRef();
}

HRESULT STDMETHODCALLTYPE CClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CClassFactory::AddRef()
{
    return ++m_Refs;
}

ULONG STDMETHODCALLTYPE CClassFactory::Release()
{
    const ULONG refs = --m_Refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT STDMETHODCALLTYPE CClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    CXecureObject* instance = new (std::nothrow) CXecureObject();
    if (!instance)
        return E_OUTOFMEMORY;
    const HRESULT result = instance->QueryInterface(iid, object);
    instance->Release();
    return result;
}

HRESULT STDMETHODCALLTYPE CClassFactory::LockServer(BOOL lock)
{
    if (lock)
        Xecure_AddServerRef();
    else
        Xecure_ReleaseServerRef();
    return S_OK;
}
