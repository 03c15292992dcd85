#include "AuthQueue.h"

#include "LoginDialog.h"
#include "MainMessages.h"
#include "MainState.h"
#include "PointerArray.h"
#include "Session.h"
#include "SessionKey.h"
#include "StartUp.h"
#include "rdflib.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// How long a login helper may take to read an answer before it is given
// up on; the UI thread must not hang on an outside program.
const UINT kHelperTimeoutMs = 5000;

class CAuthQueue {
public:
    CAuthQueue() = default;
    ~CAuthQueue()
    {
        while (AuthRequestRecord* record = Take())
            delete record;
    }
    CAuthQueue(const CAuthQueue&) = delete;
    CAuthQueue& operator=(const CAuthQueue&) = delete;

    bool Add(AuthRequestRecord* record) { return m_Records.Add(record) >= 0; }
    int GetCount() const { return m_Records.GetSize(); }

    AuthRequestRecord* Take()
    {
        if (m_Records.GetSize() == 0)
            return nullptr;
        AuthRequestRecord* record = static_cast<AuthRequestRecord*>(m_Records.GetAt(0));
        m_Records.RemoveAt(0);
        return record;
    }

private:
    CPointerArray m_Records;
};

CAuthQueue g_AuthQueue;

// Requests the user has confirmed in the auth-check dialog and that an
// accepting answer may therefore carry the session to. Only the dialog
// grants them, so an accept posted from anywhere else hands out nothing.
int g_Approved;
bool g_Asking;

const char* OwnRealName()
{
    RDF_Resource option = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    return option ? RDF_GetProperty(option, "RealName") : nullptr;
}

} // namespace

bool AuthQueue_Add(const AuthRequestRecord* record)
{
    AuthRequestRecord* copy = new (std::nothrow) AuthRequestRecord(*record);
    if (!copy)
        return false;
    if (g_AuthQueue.Add(copy))
        return true;
    delete copy;
    return false;
}

int AuthQueue_GetCount(void)
{
    return g_AuthQueue.GetCount();
}

void AuthQueue_SendToHelper(const AuthRequestRecord* record, ULONG_PTR kind, HWND mainWindow)
{
    HWND helper = static_cast<HWND>(LongToHandle(record->LoginHelper));
    if (!IsWindow(helper))
        return;
    COPYDATASTRUCT data;
    data.dwData = kind;
    data.cbData = sizeof(*record);
    data.lpData = const_cast<AuthRequestRecord*>(record);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(helper, WM_COPYDATA, reinterpret_cast<WPARAM>(mainWindow), reinterpret_cast<LPARAM>(&data),
                        SMTO_ABORTIFHUNG | SMTO_BLOCK, kHelperTimeoutMs, &result);
}

LRESULT Main_OnCopyData(HWND mainWindow, const COPYDATASTRUCT* data)
{
    if (!data || !data->lpData || !data->cbData)
        return 0;
    if (data->dwData == COPYDATA_COMMAND_LINE) {
        // The sender's text need not be terminated inside its data.
        const char* bytes = static_cast<const char*>(data->lpData);
        std::string text(bytes, strnlen(bytes, data->cbData));
        SendMessageA(mainWindow, WM_URLCOMMAND, URLCOMMAND_RUN, reinterpret_cast<LPARAM>(text.c_str()));
        return 1;
    }
    if (data->dwData != COPYDATA_AUTH_REQUEST)
        return 0;
    AuthRequestRecord record;
    if (!AuthRecord_Read(&record, data->lpData, data->cbData) || !AuthQueue_Add(&record))
        return 0;
    // Whatever the request's AuthType says, the user confirms first: the
    // answer hands over the session's cookies.
    if (g_Session.GetOnlineState() != 0)
        PostMessageA(mainWindow, WM_LOGINCOMMAND, LOGINSTEP_ASK_AUTH, 0);
    return 1;
}

int Main_AskAuthRequest(void)
{
    // The dialog is modal: steps posted while it is open land here again.
    if (g_Asking || g_AuthQueue.GetCount() == 0)
        return 0;
    g_Asking = true;
    Login_ShowAuthCheckDialog();
    g_Asking = false;
    g_Approved = g_AuthQueue.GetCount();
    return 1;
}

int Main_AnswerAuthRequest(int accept)
{
    if (g_AuthQueue.GetCount() == 0)
        return 0;
    if (accept && g_Approved <= 0)
        return 0;
    AuthRequestRecord* record = g_AuthQueue.Take();
    if (accept) {
        --g_Approved;
        const AuthAnswer answer = {g_Session.GetFullId(), g_Session.GetNickName(), OwnRealName(),
                                   Login_GetSessionCookies()};
        AuthRecord_Answer(record, &answer, true);
    } else {
        g_Approved = 0;
        AuthRecord_Answer(record, nullptr, false);
    }
    HWND mainWindow = Main_GetWindow();
    AuthQueue_SendToHelper(record, COPYDATA_AUTH_ANSWER, mainWindow);
    delete record;
    PostMessageA(mainWindow, WM_LOGINCOMMAND, LOGINSTEP_ANSWER_AUTH, accept ? 1 : 0);
    return 1;
}
