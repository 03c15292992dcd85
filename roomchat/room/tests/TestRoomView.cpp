#include "TestRoomView.h"

#include "ChatRoom.h"

#include <algorithm>
#include <map>

bool g_TestRoomViewRefuse = false;

namespace {

std::map<HWND, CTestRoomView*>& Views()
{
    static std::map<HWND, CTestRoomView*> views;
    return views;
}

}  // namespace

CRoomView* RoomView_Create(CChatRoom* room, HWND window)
{
    if (g_TestRoomViewRefuse) {
        g_TestRoomViewRefuse = false;
        return nullptr;
    }
    auto* view = new CTestRoomView(room);
    Views()[window] = view;
    return view;
}

bool RoomUi_Attach(HINSTANCE)
{
    return true;
}

void RoomUi_Detach()
{
}

CTestRoomView* TestRoomView_Find(HWND window)
{
    auto found = Views().find(window);
    return found == Views().end() ? nullptr : found->second;
}

CTestRoomView::~CTestRoomView()
{
    for (auto it = Views().begin(); it != Views().end(); ++it) {
        if (it->second == this) {
            Views().erase(it);
            break;
        }
    }
}

LRESULT CTestRoomView::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        Room->Leave();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CTestRoomView::ShowNotice(const char* text, COLORREF)
{
    Notices.push_back(text);
}

void CTestRoomView::ShowChatLine(const char* nick, const char* text, const RoomFont&, int whisper)
{
    Lines.push_back({nick, text, whisper});
}

int CTestRoomView::AskVote(const char*, const char*, const char*)
{
    ++VotesAsked;
    return VoteAnswer;
}

void CTestRoomView::ShowVoteResult(int yesCount, int noCount, const char* nick, int expelled)
{
    VoteResults.push_back({yesCount, noCount, nick, expelled});
}

bool CTestRoomView::HasLine(const std::string& text) const
{
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const ShownLine& line) { return line.Text == text; });
}

int CTestRoomView::AskPassword(const PasswordSender& send, int timeoutMs)
{
    ++PasswordDialogs;
    m_PasswordOpen = true;
    int outcome = kPasswordCancelled;
    while (!Passwords.empty()) {
        const std::string password = Passwords.front();
        Passwords.erase(Passwords.begin());
        m_PasswordReply = -1;
        if (!send(password))
            continue;
        if (PasswordSent)
            PasswordSent(password);
        const DWORD start = GetTickCount();
        while (m_PasswordReply < 0 && GetTickCount() - start < static_cast<DWORD>(timeoutMs)) {
            MSG message;
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                Sleep(1);
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (m_PasswordReply < 0)
            outcome = kPasswordTimedOut;
        else if (m_PasswordReply == kPasswordRight)
            outcome = kPasswordAccepted;
        if (m_PasswordReply != kPasswordRefused)
            break;
        ++PasswordsRefused;
    }
    m_PasswordOpen = false;
    return outcome;
}

bool CTestRoomView::PasswordAnswered(int reply)
{
    if (!m_PasswordOpen)
        return false;
    m_PasswordReply = reply;
    return true;
}
