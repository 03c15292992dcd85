// Members' programs meeting in a room, as users would: three test owners
// (and a fourth that finds the room full) on the test display, their room
// windows driven and read with the driver's hands and eyes.
#include "DriverWindows.h"
#include "OwnerDrive.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {


// One member's program.
class COwner {
public:
    COwner(const std::string& arguments)
    {
        std::string line = "room_owner.exe " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        m_Started = CreateProcessA(nullptr, text.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &m_Process) != 0;
    }
    ~COwner()
    {
        if (!m_Started)
            return;
        if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_Process.hProcess, 1);
        CloseHandle(m_Process.hProcess);
        CloseHandle(m_Process.hThread);
    }
    bool Started() const { return m_Started; }
    DWORD Pid() const { return m_Process.dwProcessId; }
    void Kill() { TerminateProcess(m_Process.hProcess, 9); WaitForSingleObject(m_Process.hProcess, 5000); }
    bool Ended(DWORD ms) const { return WaitForSingleObject(m_Process.hProcess, ms) == WAIT_OBJECT_0; }
    // The web panes its rooms left behind, once it ended.
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_Process.hProcess, &code);
        return code;
    }

    // The member's room window, once it shows.
    HWND Room(DWORD ms = 20000) const
    {
        CWindowQuery query;
        query.ClassName = kOwnerRoomClass;
        query.ProcessId = m_Process.dwProcessId;
        query.VisibleOnly = true;
        return Drive_WaitWindow(query, ms);
    }

private:
    bool m_Started = false;
    PROCESS_INFORMATION m_Process = {};
};

int MemberRows(HWND room)
{
    HWND list = GetDlgItem(room, kOwnerMembers);
    DWORD_PTR count = 0;
    if (!list || !SendMessageTimeoutA(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 3000, &count))
        return -1;
    return static_cast<int>(count);
}

bool WaitRows(HWND room, int rows)
{
    for (int i = 0; i < 200; ++i) {
        if (MemberRows(room) == rows)
            return true;
        Sleep(50);
    }
    return false;
}

std::string TempFile(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + name;
    DeleteFileA(path.c_str());
    return path;
}

TEST(RoomOwners, ThreeMembersTalkFindTheRoomFullAndOutliveTheirHost)
{
    std::string invitation = TempFile("quill-room-invite.txt");
    COwner amy("create amy@x amy 3 " + invitation);
    ASSERT_TRUE(amy.Started());
    HWND amyRoom = amy.Room();
    ASSERT_NE(nullptr, amyRoom);
    for (int i = 0; i < 200 && GetFileAttributesA(invitation.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);

    // The others join from the invitation.
    COwner bo("join bo@x bo " + invitation);
    HWND boRoom = bo.Room();
    ASSERT_NE(nullptr, boRoom);
    ASSERT_TRUE(WaitRows(amyRoom, 2));
    COwner cy("join cy@x cy " + invitation);
    HWND cyRoom = cy.Room();
    ASSERT_NE(nullptr, cyRoom);
    ASSERT_TRUE(WaitRows(cyRoom, 3));
    ASSERT_TRUE(WaitRows(boRoom, 3));

    // A line typed in one window shows in every member's window.
    ASSERT_TRUE(Owner_Say(boRoom, "hello from bo"));
    EXPECT_TRUE(Owner_WaitShown(amyRoom, "hello from bo")) << Owner_Display(amyRoom);
    EXPECT_TRUE(Owner_WaitShown(cyRoom, "hello from bo")) << Owner_Display(cyRoom);
    EXPECT_TRUE(Owner_WaitShown(boRoom, "hello from bo")) << Owner_Display(boRoom);

    // bo takes another nick through the nick dialog; the others are told.
    ASSERT_TRUE(Drive_Click(boRoom, 52033));
    HWND nickDialog = Owner_WaitDialog(bo.Pid(), 1005);
    ASSERT_NE(nullptr, nickDialog);
    ASSERT_TRUE(Drive_Type(nickDialog, 1005, "bobby"));
    ASSERT_TRUE(Drive_Click(nickDialog, IDOK));
    EXPECT_TRUE(Owner_WaitShown(amyRoom, "bobby")) << Owner_Display(amyRoom);
    EXPECT_TRUE(Owner_WaitShown(cyRoom, "bobby")) << Owner_Display(cyRoom);

    // Three of three: a fourth is told and its program ends.
    COwner dee("join dee@x dee " + invitation);
    EXPECT_FALSE(Owner_AnswerBox(dee.Pid()).empty());
    EXPECT_TRUE(dee.Ended(10000));
    EXPECT_EQ(3, MemberRows(amyRoom));

    // The host's program dies; the first member to join takes over.
    amy.Kill();
    ASSERT_TRUE(WaitRows(boRoom, 2));
    ASSERT_TRUE(WaitRows(cyRoom, 2));
    ASSERT_TRUE(Owner_Say(cyRoom, "still talking"));
    EXPECT_TRUE(Owner_WaitShown(boRoom, "still talking")) << Owner_Display(boRoom);
    EXPECT_TRUE(Owner_WaitShown(cyRoom, "still talking")) << Owner_Display(cyRoom);

    char shots[MAX_PATH];
    GetModuleFileNameA(nullptr, shots, MAX_PATH);
    std::string picture = std::string(shots).substr(0, std::string(shots).rfind('\\')) + "\\room-e2e.png";
    Drive_SaveShot(cyRoom, picture.c_str());
}

TEST(RoomOwners, FourMembersVoteOneOut)
{
    // The rooms read the vote's time limit from chatset.ini beside
    // RoomChat.dll, which other test programs shorten for their own votes:
    // these members get time enough to answer on a busy machine.
    char settings[MAX_PATH];
    GetModuleFileNameA(nullptr, settings, MAX_PATH);
    strcpy(strrchr(settings, '\\'), "\\chatset.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("ChatInitSet", "VoteTimeOut", "60000", settings));
    std::string invitation = TempFile("quill-room-vote.txt");
    COwner amy("create amy@v amy 4 " + invitation);
    ASSERT_TRUE(amy.Started());
    HWND amyRoom = amy.Room();
    ASSERT_NE(nullptr, amyRoom);
    for (int i = 0; i < 200 && GetFileAttributesA(invitation.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    COwner bo("join bo@v bo " + invitation);
    HWND boRoom = bo.Room();
    ASSERT_NE(nullptr, boRoom);
    ASSERT_TRUE(WaitRows(amyRoom, 2));
    COwner cy("join cy@v cy " + invitation);
    ASSERT_NE(nullptr, cy.Room());
    ASSERT_TRUE(WaitRows(amyRoom, 3));
    COwner dee("join dee@v dee " + invitation);
    HWND deeRoom = dee.Room();
    ASSERT_NE(nullptr, deeRoom);
    // The room asked its owner for its web pane.
    EXPECT_NE(nullptr, GetDlgItem(deeRoom, 52048));
    ASSERT_TRUE(WaitRows(amyRoom, 4));
    ASSERT_TRUE(WaitRows(boRoom, 4));

    // bo asks, from the member menu's command, to vote dee out: the dialog
    // offers amy, cy and dee in the room's order.
    ASSERT_TRUE(Drive_Post(boRoom, WM_COMMAND, 40555, 0));
    HWND request = Owner_WaitDialog(bo.Pid(), 1006);
    ASSERT_NE(nullptr, request);
    LRESULT picked = 0;
    ASSERT_TRUE(Drive_Send(GetDlgItem(request, 1006), CB_SETCURSEL, 2, 0, 3000, &picked));
    ASSERT_EQ(2, picked);
    std::string target;
    Drive_GetText(request, 1006, &target);
    ASSERT_EQ("dee", target);
    ASSERT_TRUE(Drive_Type(request, 1004, "keeps shouting"));
    ASSERT_TRUE(Drive_Click(request, IDOK));

    // amy and cy are asked and agree; the asker and the target are not.
    for (const COwner* voter : {&amy, &cy}) {
        HWND vote = Owner_WaitDialog(voter->Pid(), 1012);
        ASSERT_NE(nullptr, vote);
        std::string reason;
        Drive_GetText(vote, 1004, &reason);
        EXPECT_EQ("keeps shouting", reason);
        ASSERT_TRUE(Drive_Click(vote, IDOK));
    }
    // Three of four agreed: dee is told, leaves the room and its program ends.
    EXPECT_FALSE(Owner_AnswerBox(dee.Pid()).empty());
    EXPECT_TRUE(dee.Ended(20000));
    EXPECT_EQ(0u, dee.ExitCode()) << "web panes its room did not remove (WM_COMMAND 40563) when it went";
    EXPECT_TRUE(WaitRows(amyRoom, 3));
    EXPECT_TRUE(WaitRows(boRoom, 3));
    for (const COwner* member : {&amy, &bo, &cy}) {
        HWND result = Owner_WaitDialog(member->Pid(), 1019);
        ASSERT_NE(nullptr, result);
        std::string sentence;
        Drive_GetText(result, 1019, &sentence);
        EXPECT_NE(std::string::npos, sentence.find("dee")) << sentence;
        Drive_Click(result, IDOK);
    }
}

}  // namespace
