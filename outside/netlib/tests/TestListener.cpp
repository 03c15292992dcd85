#include "TestListener.h"

namespace {

int g_Alive;
std::vector<std::string> g_LogLines;
const nsIID kListenerIID = NS_ISTREAMLISTENER_IID;
const nsIID kSupportIID = NS_INETSUPPORT_IID;
const nsIID kBaseIID = NS_ISUPPORTS_IID;
const nsIID kPostIID = NS_IPOSTTOSERVER_IID;
const nsIID kConnectionIID = NS_ICONNECTIONINFO_IID;

} // namespace

CTestListener* CTestListener::Create()
{
    return new CTestListener();
}

int CTestListener::Alive()
{
    return g_Alive;
}

CTestListener::CTestListener() : m_Support(this)
{
    ++g_Alive;
}

CTestListener::~CTestListener()
{
    --g_Alive;
}

nsresult CTestListener::QueryInterface(const nsIID& aIID, void** aResult)
{
    if (aIID.Equals(kListenerIID) || aIID.Equals(kBaseIID))
        *aResult = static_cast<nsIStreamListener*>(this);
    else if (aIID.Equals(kSupportIID))
        *aResult = &m_Support;
    else
        return NS_ERROR_NO_INTERFACE;
    AddRef();
    return NS_OK;
}

uint32_t CTestListener::AddRef()
{
    return ++m_RefCount;
}

uint32_t CTestListener::Release()
{
    uint32_t count = --m_RefCount;
    if (count == 0)
        delete this;
    return count;
}

nsresult CTestListener::CSupport::QueryInterface(const nsIID& aIID, void** aResult)
{
    return m_Owner->QueryInterface(aIID, aResult);
}

nsresult CTestListener::OnStartBinding(nsIURL* aURL, const char* aContentType)
{
    if (Stops || Starts)
        Misordered = true;
    ++Starts;
    ContentType = aContentType ? aContentType : "(null)";
    if (OnStartHook)
        OnStartHook(aURL);
    return NS_OK;
}

nsresult CTestListener::OnProgress(nsIURL*, uint32_t, uint32_t)
{
    if (Stops)
        Misordered = true;
    ++Progresses;
    return NS_OK;
}

nsresult CTestListener::OnStatus(nsIURL*, const nsString&)
{
    return NS_OK;
}

nsresult CTestListener::OnStopBinding(nsIURL* aURL, nsresult aStatus, const nsString&)
{
    ++Stops;
    StopStatus = aStatus;
    StopTick = GetTickCount();
    nsIConnectionInfo* info = nullptr;
    if (aURL->QueryInterface(kConnectionIID, (void**)&info) == NS_OK) {
        NET_URLRecord* record = nullptr;
        info->GetURLInfo(&record);
        StatusCode = record->server_status;
        LocalAddress = record->local_address;
        ReplyHead = record->reply_head ? record->reply_head : "(null)";
        info->Release();
    }
    return NS_OK;
}

nsresult CTestListener::GetBindInfo(nsIURL*, void*)
{
    return NS_OK;
}

nsresult CTestListener::OnDataAvailable(nsIURL* aURL, nsIInputStream* aStream, uint32_t aLength)
{
    if (Stops || !Starts)
        Misordered = true;
    std::string chunk(aLength, '\0');
    uint32_t read = 0;
    aStream->Read(&chunk[0], 0, aLength, &read);
    Body.append(chunk, 0, read);
    if (OnDataHook)
        OnDataHook(aURL);
    return NS_OK;
}

nsresult StartRequest(const CRequestPlan& plan, CTestListener* listener)
{
    nsIURL* url = nullptr;
    nsresult result = NS_NewURL(&url, nsString(plan.Url.c_str()));
    if (NS_FAILED(result))
        return result;
    if (plan.HasBody) {
        nsIPostToServer* post = nullptr;
        url->QueryInterface(kPostIID, (void**)&post);
        std::string data = "Content-length:" + std::to_string(plan.Body.size()) + "\r\n\r\n" + plan.Body;
        post->SendData(data.data(), (uint32_t)data.size());
        post->Release();
    }
    url->SetLoadAttribs(plan.Attribs);
    if (plan.ConnectMs || plan.IdleMs || plan.TotalMs)
        url->SetTimeouts(plan.ConnectMs, plan.IdleMs, plan.TotalMs);
    url->SetMaxBodySize(plan.MaxBody);
    result = url->Open(listener);
    url->SetContainer(listener->Support());
    nsIConnectionInfo* info = nullptr;
    url->QueryInterface(kConnectionIID, (void**)&info);
    if (!plan.Headers.empty())
        info->SetRequestHeaders(plan.Headers.c_str());
    NET_URLRecord* record = nullptr;
    info->GetURLInfo(&record);
    record->method = plan.Method;
    info->Release();
    url->Release();
    return result;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return true;
}

void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

void TestLogHook(const char* text)
{
    g_LogLines.push_back(text);
}

std::vector<std::string> TestLogLines()
{
    return g_LogLines;
}
