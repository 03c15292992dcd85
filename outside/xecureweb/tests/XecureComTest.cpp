// The component as the partner login uses it: registered, created through
// CoCreateInstance, called through its interface and through IDispatch.
#include "XecureWeb.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include <string>

namespace {

const wchar_t kGateway[] = L"gw.example.com:443:7443";
const char kClassKey[] = "CLSID\\{7E9FDB80-5316-11D4-B02C-00C04F0CD404}\\InprocServer32";

// A BSTR that frees itself.
class CBstr {
public:
    CBstr() = default;
    explicit CBstr(const std::wstring& text)
        : m_Text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
    }
    ~CBstr() { SysFreeString(m_Text); }
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
    BSTR Get() const { return m_Text; }
    BSTR* Out()
    {
        SysFreeString(m_Text);
        m_Text = nullptr;
        return &m_Text;
    }
    std::wstring Text() const { return std::wstring(m_Text ? m_Text : L"", SysStringLen(m_Text)); }

private:
    BSTR m_Text = nullptr;
};

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

bool IsRegistered()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kClassKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

typedef HRESULT(WINAPI* RegisterProc)();

class XecureComTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        s_WasRegistered = IsRegistered();
        s_Module = LoadLibraryA("xecureweb.dll");
        ASSERT_NE(nullptr, s_Module) << "error " << GetLastError();
        s_Register = reinterpret_cast<RegisterProc>(
            reinterpret_cast<void*>(GetProcAddress(s_Module, "DllRegisterServer")));
        s_Unregister = reinterpret_cast<RegisterProc>(
            reinterpret_cast<void*>(GetProcAddress(s_Module, "DllUnregisterServer")));
        ASSERT_NE(nullptr, s_Register);
        ASSERT_NE(nullptr, s_Unregister);
        ASSERT_EQ(S_OK, s_Register());
    }

    static void TearDownTestSuite()
    {
        // The prefix is shared: leave the registration as it was found.
        if (!s_WasRegistered)
            s_Unregister();
        CoUninitialize();
    }

    void SetUp() override
    {
        const HRESULT result = CoCreateInstance(CLSID_XecureWeb, nullptr, CLSCTX_ALL,
                                                IID_IXecureWeb,
                                                reinterpret_cast<void**>(&m_Xecure));
        ASSERT_EQ(S_OK, result) << std::hex << result;
    }

    void TearDown() override
    {
        if (m_Xecure)
            m_Xecure->Release();
    }

    std::wstring LastError()
    {
        CBstr message;
        EXPECT_EQ(S_OK, m_Xecure->get_LastErrMsg(message.Out()));
        return message.Text();
    }

    static HMODULE s_Module;
    static RegisterProc s_Register;
    static RegisterProc s_Unregister;
    static bool s_WasRegistered;
    IXecureWeb* m_Xecure = nullptr;
};

HMODULE XecureComTest::s_Module;
RegisterProc XecureComTest::s_Register;
RegisterProc XecureComTest::s_Unregister;
bool XecureComTest::s_WasRegistered;

TEST_F(XecureComTest, RegistrationNamesThisLibrary)
{
    char registered[MAX_PATH] = "";
    LONG size = sizeof(registered);
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CLASSES_ROOT, kClassKey, registered, &size));
    char loaded[MAX_PATH];
    GetModuleFileNameA(s_Module, loaded, sizeof(loaded));
    EXPECT_STRCASEEQ(loaded, registered);
}

TEST_F(XecureComTest, BlockDecOpensWhatBlockEncSealed)
{
    const std::wstring texts[] = {L"id=kim&password=p@ss w+rd?", L"\xD64D\xAE38\xB3D9", L"",
                                  std::wstring(499, L'z')};
    CBstr gateway(kGateway), path(L"/rdf/authuser_rdf.jsp"), method(L"GET");
    for (const std::wstring& text : texts) {
        CBstr plain(text), block, opened;
        ASSERT_EQ(S_OK, m_Xecure->BlockEnc(gateway.Get(), path.Get(), plain.Get(), method.Get(),
                                           block.Out()));
        EXPECT_EQ(L"", LastError()) << Narrow(text);
        EXPECT_FALSE(block.Text().empty()) << Narrow(text);
        EXPECT_EQ(std::wstring::npos,
                  block.Text().find_first_not_of(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
            << Narrow(block.Text());
        ASSERT_EQ(S_OK, m_Xecure->BlockDec(gateway.Get(), block.Get(), opened.Out()));
        EXPECT_EQ(L"", LastError()) << Narrow(text);
        EXPECT_EQ(text, opened.Text()) << Narrow(text);
    }
}

TEST_F(XecureComTest, WrongInputGivesEmptyTextAndAMessage)
{
    CBstr gateway(kGateway), path(L"/rdf/authuser_rdf.jsp"), method(L"GET"), plain(L"kim");
    CBstr block;
    ASSERT_EQ(S_OK, m_Xecure->BlockEnc(gateway.Get(), path.Get(), plain.Get(), method.Get(),
                                       block.Out()));
    std::wstring damaged = block.Text();
    damaged[10] = damaged[10] == L'Q' ? L'R' : L'Q';
    const struct {
        const char* name;
        std::wstring gateway;
        std::wstring block;
    } decCases[] = {
        {"damaged block", kGateway, damaged},
        {"not a block", kGateway, L"hello"},
        {"empty block", kGateway, L""},
        {"non-ASCII block", kGateway, L"\xD64D\xAE38"},
        {"gateway without ports", L"gw.example.com", block.Text()},
        {"empty gateway", L"", block.Text()},
    };
    for (const auto& c : decCases) {
        CBstr caseGateway(c.gateway), caseBlock(c.block), opened;
        ASSERT_EQ(S_OK, m_Xecure->BlockDec(caseGateway.Get(), caseBlock.Get(), opened.Out()))
            << c.name;
        EXPECT_EQ(L"", opened.Text()) << c.name;
        EXPECT_NE(L"", LastError()) << c.name;
    }
    const struct {
        const char* name;
        std::wstring gateway;
        std::wstring path;
        std::wstring method;
    } encCases[] = {
        {"gateway with one port", L"gw.example.com:443", L"/rdf/authuser_rdf.jsp", L"GET"},
        {"no path", kGateway, L"", L"GET"},
        {"no method", kGateway, L"/rdf/authuser_rdf.jsp", L""},
    };
    for (const auto& c : encCases) {
        CBstr caseGateway(c.gateway), casePath(c.path), caseMethod(c.method), sealed;
        ASSERT_EQ(S_OK, m_Xecure->BlockEnc(caseGateway.Get(), casePath.Get(), plain.Get(),
                                           caseMethod.Get(), sealed.Out()))
            << c.name;
        EXPECT_EQ(L"", sealed.Text()) << c.name;
        EXPECT_NE(L"", LastError()) << c.name;
    }
    // A good call clears the message of the failed one before it.
    CBstr opened;
    ASSERT_EQ(S_OK, m_Xecure->BlockDec(gateway.Get(), block.Get(), opened.Out()));
    EXPECT_EQ(L"kim", opened.Text());
    EXPECT_EQ(L"", LastError());
    EXPECT_EQ(E_POINTER, m_Xecure->BlockDec(gateway.Get(), block.Get(), nullptr));
}

TEST_F(XecureComTest, LateBindingThroughIDispatch)
{
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(S_OK, m_Xecure->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)));
    const wchar_t* names[] = {L"blockenc", L"BlockDec", L"LastErrMsg", L"Encrypt"};
    DISPID ids[4];
    for (int i = 0; i < 4; ++i) {
        LPOLESTR name = const_cast<LPOLESTR>(names[i]);
        const HRESULT result = dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &ids[i]);
        EXPECT_EQ(i < 3 ? S_OK : DISP_E_UNKNOWNNAME, result) << Narrow(names[i]);
    }
    // Arguments go last first; the plain text arrives as a number and is
    // converted like any automation argument.
    VARIANT args[4];
    for (VARIANT& arg : args)
        VariantInit(&arg);
    V_VT(&args[3]) = VT_BSTR;
    V_BSTR(&args[3]) = SysAllocString(kGateway);
    V_VT(&args[2]) = VT_BSTR;
    V_BSTR(&args[2]) = SysAllocString(L"/rdf/authuser_rdf.jsp");
    V_VT(&args[1]) = VT_I4;
    V_I4(&args[1]) = 4711;
    V_VT(&args[0]) = VT_BSTR;
    V_BSTR(&args[0]) = SysAllocString(L"GET");
    DISPPARAMS params = {args, nullptr, 4, 0};
    VARIANT block;
    VariantInit(&block);
    ASSERT_EQ(S_OK, dispatch->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &params, &block,
                                     nullptr, nullptr));
    ASSERT_EQ(VT_BSTR, V_VT(&block));

    VARIANT decArgs[2];
    decArgs[1] = args[3];  // the gateway, still owned by args
    decArgs[0] = block;
    DISPPARAMS decParams = {decArgs, nullptr, 2, 0};
    VARIANT opened;
    VariantInit(&opened);
    ASSERT_EQ(S_OK, dispatch->Invoke(ids[1], IID_NULL, 0, DISPATCH_METHOD, &decParams, &opened,
                                     nullptr, nullptr));
    ASSERT_EQ(VT_BSTR, V_VT(&opened));
    EXPECT_EQ(std::wstring(L"4711"), V_BSTR(&opened));

    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT message;
    VariantInit(&message);
    EXPECT_EQ(S_OK, dispatch->Invoke(ids[2], IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &message,
                                     nullptr, nullptr));
    EXPECT_EQ(VT_BSTR, V_VT(&message));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, dispatch->Invoke(ids[1], IID_NULL, 0, DISPATCH_METHOD, &none,
                                                     nullptr, nullptr, nullptr));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, dispatch->Invoke(ids[2], IID_NULL, 0, DISPATCH_METHOD,
                                                      &none, nullptr, nullptr, nullptr));
    VariantClear(&message);
    VariantClear(&opened);
    VariantClear(&block);
    for (VARIANT& arg : args)
        VariantClear(&arg);
    dispatch->Release();
}

TEST_F(XecureComTest, UnregisteredClassCannotBeCreated)
{
    ASSERT_EQ(S_OK, s_Unregister());
    IXecureWeb* object = nullptr;
    const HRESULT result = CoCreateInstance(CLSID_XecureWeb, nullptr, CLSCTX_ALL, IID_IXecureWeb,
                                            reinterpret_cast<void**>(&object));
    // Put back at once: other programs of the run may need it.
    ASSERT_EQ(S_OK, s_Register());
    EXPECT_EQ(REGDB_E_CLASSNOTREG, result) << std::hex << result;
    if (object)
        object->Release();
}

}  // namespace
