#include "XecureObject.h"

#include "BlockCipher.h"
#include "BlockKey.h"
#include "Gateway.h"
#include "Server.h"

#include <new>

namespace {

struct Member {
    DISPID Id;
    const wchar_t* Name;
    UINT ArgCount;
    WORD Flags;  // the invoke kinds it answers
};

const Member kMembers[] = {
    {DISPID_XECURE_BLOCKENC, L"BlockEnc", 4, DISPATCH_METHOD},
    {DISPID_XECURE_BLOCKDEC, L"BlockDec", 2, DISPATCH_METHOD},
    {DISPID_XECURE_LASTERRMSG, L"LastErrMsg", 0, DISPATCH_PROPERTYGET},
};

const Member* FindMember(DISPID id)
{
    for (const Member& member : kMembers)
        if (member.Id == id)
            return &member;
    return nullptr;
}

std::wstring FromBstr(BSTR text)
{
    return std::wstring(text ? text : L"", SysStringLen(text));
}

// Strict: text that is not UTF-8 is refused rather than patched.
bool ToUtf8(const std::wstring& text, std::string* out)
{
    out->clear();
    if (text.empty())
        return true;
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    if (size <= 0)
        return false;
    out->resize(size);
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), &(*out)[0], size, nullptr,
                               nullptr) == size;
}

bool FromUtf8(const std::string& text, std::wstring* out)
{
    out->clear();
    if (text.empty())
        return true;
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0)
        return false;
    out->resize(size);
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), &(*out)[0], size) == size;
}

HRESULT MakeBstr(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

CXecureObject::CXecureObject()
    : m_Refs(1), m_Key(Xecure_ReadBlockKey(Xecure_GetModuleFilePath("xecureweb.ini").c_str()))
{
    Xecure_AddServerRef();
}

CXecureObject::~CXecureObject()
{
    SecureZeroMemory(&m_Key[0], m_Key.size());
    Xecure_ReleaseServerRef();
}

HRESULT STDMETHODCALLTYPE CXecureObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, IID_IXecureWeb)) {
        *object = static_cast<IXecureWeb*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CXecureObject::AddRef()
{
    return ++m_Refs;
}

ULONG STDMETHODCALLTYPE CXecureObject::Release()
{
    const ULONG refs = --m_Refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT STDMETHODCALLTYPE CXecureObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CXecureObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE CXecureObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count,
                                                       LCID, DISPID* ids)
{
    if (!IsEqualIID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids)
        return E_POINTER;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
        // Only the member name; the members take no named arguments.
        if (i == 0)
            for (const Member& member : kMembers)
                if (names[i] && lstrcmpiW(names[i], member.Name) == 0)
                    ids[i] = member.Id;
        if (ids[i] == DISPID_UNKNOWN)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT CXecureObject::CallMember(DISPID id, BSTR* args, BSTR* out)
{
    switch (id) {
    case DISPID_XECURE_BLOCKENC:
        return BlockEnc(args[0], args[1], args[2], args[3], out);
    case DISPID_XECURE_BLOCKDEC:
        return BlockDec(args[0], args[1], out);
    default:
        return get_LastErrMsg(out);
    }
}

HRESULT STDMETHODCALLTYPE CXecureObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags,
                                                DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                                UINT* argError)
{
    if (!IsEqualIID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const Member* member = FindMember(id);
    if (!member)
        return DISP_E_MEMBERNOTFOUND;
    if (!(flags & member->Flags))
        return DISP_E_MEMBERNOTFOUND;
    if (!params)
        return E_POINTER;
    if (params->cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    if (params->cArgs != member->ArgCount)
        return DISP_E_BADPARAMCOUNT;
    VARIANT args[4];
    BSTR texts[4] = {};
    HRESULT status = S_OK;
    UINT converted = 0;
    // Arguments come last first.
    for (; converted < member->ArgCount && SUCCEEDED(status); ++converted) {
        const UINT from = member->ArgCount - 1 - converted;
        VariantInit(&args[converted]);
        status = VariantChangeType(&args[converted], &params->rgvarg[from], 0, VT_BSTR);
        if (FAILED(status)) {
            if (argError)
                *argError = from;
            status = DISP_E_TYPEMISMATCH;
        } else {
            texts[converted] = V_BSTR(&args[converted]);
        }
    }
    BSTR out = nullptr;
    if (SUCCEEDED(status))
        status = CallMember(id, texts, &out);
    for (UINT i = 0; i < converted; ++i)
        VariantClear(&args[i]);
    if (FAILED(status))
        return status;
    if (result) {
        VariantInit(result);
        V_VT(result) = VT_BSTR;
        V_BSTR(result) = out;
    } else {
        SysFreeString(out);
    }
    return S_OK;
}

HRESULT CXecureObject::Refuse(const wchar_t* message, BSTR* out)
{
    m_LastError = message;
    return MakeBstr(std::wstring(), out);
}

HRESULT STDMETHODCALLTYPE CXecureObject::BlockEnc(BSTR gateway, BSTR path, BSTR plainText,
                                                  BSTR method, BSTR* block)
{
    if (!block)
        return E_POINTER;
    *block = nullptr;
    m_LastError.clear();
    if (!Xecure_IsGatewayText(FromBstr(gateway)))
        return Refuse(L"XecureWeb: the gateway is not of the form host:port:port", block);
    if (FromBstr(path).compare(0, 1, L"/") != 0 || FromBstr(method).empty())
        return Refuse(L"XecureWeb: the request path or method is missing", block);
    std::string plain;
    if (!ToUtf8(FromBstr(plainText), &plain))
        return Refuse(L"XecureWeb: the text holds broken characters", block);
    std::string sealed;
    if (Xecure_SealBlock(m_Key, plain, &sealed) != XECURE_BLOCK_OK) {
        m_LastError = L"XecureWeb: the crypto provider failed";
        return E_FAIL;
    }
    return MakeBstr(std::wstring(sealed.begin(), sealed.end()), block);
}

HRESULT STDMETHODCALLTYPE CXecureObject::BlockDec(BSTR gateway, BSTR block, BSTR* plainText)
{
    if (!plainText)
        return E_POINTER;
    *plainText = nullptr;
    m_LastError.clear();
    if (!Xecure_IsGatewayText(FromBstr(gateway)))
        return Refuse(L"XecureWeb: the gateway is not of the form host:port:port", plainText);
    std::string sealed;
    std::string plain;
    std::wstring text;
    // A block is base64, plain ASCII; anything else cannot be one.
    if (!ToUtf8(FromBstr(block), &sealed))
        return Refuse(L"XecureWeb: the block is damaged or sealed with another key", plainText);
    switch (Xecure_OpenBlock(m_Key, sealed, &plain)) {
    case XECURE_BLOCK_OK:
        break;
    case XECURE_BLOCK_DAMAGED:
        return Refuse(L"XecureWeb: the block is damaged or sealed with another key", plainText);
    default:
        m_LastError = L"XecureWeb: the crypto provider failed";
        return E_FAIL;
    }
    if (!FromUtf8(plain, &text))
        return Refuse(L"XecureWeb: the block holds broken characters", plainText);
    return MakeBstr(text, plainText);
}

HRESULT STDMETHODCALLTYPE CXecureObject::get_LastErrMsg(BSTR* message)
{
    if (!message)
        return E_POINTER;
    return MakeBstr(m_LastError, message);
}
