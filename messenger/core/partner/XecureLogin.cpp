#include "XecureLogin.h"

#include "LogFile.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "XecureWeb.h"

#include <windows.h>
#include <objbase.h>

#include <cstring>
#include <string>

namespace {

const char kErrorCaption[] = "XecureWeb Error_Message";
const char kLogRule[] = "======================================\n";
const size_t kGatewaySize = 100;
// The partner's gateway when config.ini names none.
const char kDefaultGateway[] = "xecure.rezuver.example:443:7443";

IXecureWeb* g_Xecure;
bool g_ComStarted;

// Frees the BSTR it holds.
class CBstr {
public:
    explicit CBstr(BSTR text = nullptr) : m_Text(text) {}
    ~CBstr() { SysFreeString(m_Text); }
    CBstr(const CBstr&) = delete;
    CBstr& operator=(const CBstr&) = delete;
    BSTR Get() const { return m_Text; }
    BSTR* Out() { return &m_Text; }
    bool IsEmpty() const { return SysStringLen(m_Text) == 0; }

private:
    BSTR m_Text;
};

BSTR Wide(const char* text)
{
    const int count = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    BSTR wide = SysAllocStringLen(nullptr, count > 0 ? count - 1 : 0);
    if (wide && count > 1)
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide, count);
    return wide;
}

std::string Narrow(BSTR text)
{
    const int length = static_cast<int>(SysStringLen(text));
    const int count = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(count > 0 ? count : 0, '\0');
    if (count > 0)
        WideCharToMultiByte(CP_ACP, 0, text, length, &narrow[0], count, nullptr, nullptr);
    return narrow;
}

IXecureWeb* GetXecure()
{
    if (g_Xecure)
        return g_Xecure;
    if (!g_ComStarted) {
        const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        g_ComStarted = SUCCEEDED(started);
    }
    void* object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_XecureWeb, nullptr, CLSCTX_ALL, IID_IXecureWeb, &object)) || !object) {
        MessageBoxA(nullptr, "XecureWeb Load Error", kErrorCaption, MB_OK);
        return nullptr;
    }
    g_Xecure = static_cast<IXecureWeb*>(object);
    return g_Xecure;
}

BSTR ReadGateway()
{
    char gateway[kGatewaySize];
    Config_GetString(gateway, sizeof(gateway), "Server", "XecureWeb", kDefaultGateway);
    return Wide(gateway);
}

// 1 when the component reported a failure, which is then shown and logged.
int ReportComponentError(IXecureWeb* xecure, const char* call)
{
    CBstr message;
    if (FAILED(xecure->get_LastErrMsg(message.Out())))
        return 1;
    if (message.IsEmpty())
        return 0;
    const std::string text = Narrow(message.Get());
    MessageBoxA(nullptr, text.c_str(), kErrorCaption, MB_OK);
    g_LogFile.Printf("%s", kLogRule);
    g_LogFile.Printf(" m_pIXecure->%s Error : %s \n", call, text.c_str());
    g_LogFile.Printf("%s", kLogRule);
    return 1;
}

}  // namespace

int Config_IsTalvoEdition(void)
{
    char name[40];
    Skin_GetEditionName(name, sizeof(name));
    return lstrcmpiA(name, "REZUVER") == 0 ? 1 : 0;
}

int Login_XecureEncrypt(const char* plainText, char* output, size_t size)
{
    if (size)
        output[0] = 0;
    IXecureWeb* xecure = GetXecure();
    if (!xecure)
        return 0;
    CBstr gateway(ReadGateway());
    CBstr path(SysAllocString(L"/rdf/authuser_rdf.jsp"));
    CBstr plain(Wide(plainText ? plainText : ""));
    CBstr method(SysAllocString(L"GET"));
    CBstr block;
    if (FAILED(xecure->BlockEnc(gateway.Get(), path.Get(), plain.Get(), method.Get(), block.Out())))
        return 0;
    if (ReportComponentError(xecure, "BlockEnc"))
        return 0;
    return Login_EscapeXecureBlock(Narrow(block.Get()).c_str(), output, size);
}

int Login_XecureDecrypt(const char* block, char* output)
{
    output[0] = 0;
    IXecureWeb* xecure = GetXecure();
    if (!xecure)
        return 0;
    CBstr gateway(ReadGateway());
    CBstr sealed(Wide(block ? block : ""));
    CBstr plain;
    if (FAILED(xecure->BlockDec(gateway.Get(), sealed.Get(), plain.Out())))
        return 0;
    if (plain.IsEmpty())
        return ReportComponentError(xecure, "BlockDec") ? 0 : 1;
    lstrcpynA(output, Narrow(plain.Get()).c_str(), static_cast<int>(kXecurePlainSize));
    return 1;
}

void Login_ReleaseXecure(void)
{
    if (g_Xecure) {
        g_Xecure->Release();
        g_Xecure = nullptr;
    }
    if (g_ComStarted) {
        CoUninitialize();
        g_ComStarted = false;
    }
}
