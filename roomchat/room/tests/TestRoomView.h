// A window half that records what the room shows, for the protocol tests.
#pragma once

#include "RoomView.h"

#include <functional>
#include <string>
#include <vector>

struct ShownLine {
    std::string Nick;
    std::string Text;
    int Whisper;
};

struct ShownVote {
    int Yes;
    int No;
    std::string Nick;
    int Expelled;
};

class CTestRoomView : public CRoomView {
public:
    explicit CTestRoomView(CChatRoom* room) : Room(room) {}
    ~CTestRoomView() override;

    LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowNotice(const char* text, COLORREF color) override;
    void ShowChatLine(const char* nick, const char* text, const RoomFont& font,
                      int whisper) override;
    void ShowSharedPage(const char* nick, const char* url) override { SharedPages.push_back({nick, url, 0}); }
    void MembersChanged() override { ++MemberUpdates; }
    void TitleChanged() override { ++TitleUpdates; }
    void HostChanged() override { ++HostChanges; }
    int AskVote(const char* requesterNick, const char* expelNick, const char* reason) override;
    void ShowVoteResult(int yesCount, int noCount, const char* nick, int expelled) override;
    // Sends the next of Passwords and runs the room's messages until it is
    // answered or timeoutMs pass; gives up when none is left.
    int AskPassword(const PasswordSender& send, int timeoutMs) override;
    bool PasswordAnswered(int reply) override;
    void LogLine(const char* line, int sent) override { (sent ? SentLog : ReceivedLog).push_back(line); }
    void SkinDialog(HWND) override { ++SkinnedDialogs; }
    bool DrawDialogItem(LPARAM) override { return false; }

    bool HasLine(const std::string& text) const;

    CChatRoom* Room;
    std::vector<std::string> Notices;
    std::vector<ShownLine> Lines;
    std::vector<ShownLine> SharedPages;  // nick and address
    std::vector<ShownVote> VoteResults;
    int MemberUpdates = 0;
    int TitleUpdates = 0;
    int HostChanges = 0;
    int VotesAsked = 0;
    // What this member answers when asked to vote: 1 yes, 0 no.
    int VoteAnswer = 1;
    std::vector<std::string> Passwords;
    // Called with each password once it went out, as the server would hear it.
    std::function<void(const std::string&)> PasswordSent;
    // The chat log's lines.
    std::vector<std::string> SentLog, ReceivedLog;
    int SkinnedDialogs = 0;
    int PasswordDialogs = 0;
    int PasswordsRefused = 0;

private:
    bool m_PasswordOpen = false;
    int m_PasswordReply = -1;
};

// The view of a room window, or null when it has gone.
CTestRoomView* TestRoomView_Find(HWND window);
// The next room window made fails its creation when set.
extern bool g_TestRoomViewRefuse;
