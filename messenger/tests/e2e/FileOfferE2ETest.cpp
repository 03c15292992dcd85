// Files between two users: alice hands a file to her running messenger as a
// second start does, offers it to bob in the file send dialog, and bob
// fetches it from her own web server through his unread reader and the
// download window. The tests run in order; the last one kills alice.
#include "TwoUsersRun.h"

#include "AuthToken.h"
#include "Base64.h"
#include "CipherKey.h"
#include "DriverList.h"
#include "FileXferIds.h"
#include "LangResIds.h"
#include "MD5.h"
#include "MainMessages.h"
#include "MsgMgrIds.h"
#include "MsgReaderIds.h"
#include "PeerClient.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const DWORD kDialogTimeoutMs = 20000;
const DWORD kCopyDataTimeoutMs = 5000;
const DWORD kDownloadTimeoutMs = 180000;
const WPARAM kUnreadReader = 40391;
// The file name boxes of the common save dialog, old and new layouts.
const int kSaveNameControls[] = {1148, 1152};
// "보고서" and "큰 파일", code page 949.
const char kReportName[] = "\xBA\xB8\xB0\xED\xBC\xAD";
const char kBigName[] = "\xC5\xAB \xC6\xC4\xC0\xCF";

std::string Md5Of(const std::string& path)
{
    MD5Context context;
    MD5_Init(&context);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(cannot open " + path + ")";
    std::vector<char> block(1 << 20);
    DWORD got = 0;
    while (ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &got, nullptr) && got)
        MD5_Update(&context, block.data(), got);
    CloseHandle(file);
    unsigned char digest[16];
    MD5_Final(digest, &context);
    std::string text;
    char hex[3];
    for (unsigned char byte : digest) {
        snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
    return text;
}

// -1 when the file is missing.
long long SizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Every megabyte differs from the others, so that bytes put at the wrong
// offset change the digest.
bool WriteFileOf(const std::string& path, long long megabytes, const std::string& tail)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string block(1 << 20, '\0');
    bool written = true;
    for (long long n = 0; n < megabytes && written; ++n) {
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>((i * 131 >> 3) + n * 7);
        DWORD put = 0;
        written = WriteFile(file, block.data(), static_cast<DWORD>(block.size()), &put, nullptr) && put == block.size();
    }
    DWORD put = 0;
    written = written && WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &put, nullptr);
    CloseHandle(file);
    return written;
}

bool FlipFirstByte(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char byte = 0;
    DWORD done = 0;
    bool flipped = ReadFile(file, &byte, 1, &done, nullptr) && done == 1;
    byte = static_cast<char>(~byte);
    flipped = flipped && SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0
              && WriteFile(file, &byte, 1, &done, nullptr) && done == 1;
    CloseHandle(file);
    return flipped;
}

// The antivirus test file, kept in chunks so that no scanner of this tree's
// own files takes the source for it.
std::string TestVirus()
{
    static const char* const chunks[] = {"X5O!P%@AP[4\\PZX54(P^)7CC)7}$", "EICAR-STANDARD-", "ANTIVIRUS-TEST-",
                                         "FILE!$H+H*"};
    std::string text;
    for (const char* chunk : chunks)
        text += chunk;
    return text;
}

class FileOfferRunTest : public TwoUsersRunTest {
  protected:
    // A name in the folder with the Korean stem whose path, in base64 as
    // the offer's URL carries it, has '+', '/' and '='. Where the system
    // cannot store Korean names on disk (Wine without a UTF-8 locale), the
    // Latin stem stands in, and its base64 has at least the '='.
    static std::string OfferPath(const std::string& folder, const std::string& stem, const std::string& latin)
    {
        const std::string probe = folder + "\\" + stem + ".probe";
        HANDLE made = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        const bool korean = made != INVALID_HANDLE_VALUE;
        if (korean) {
            CloseHandle(made);
            DeleteFileA(probe.c_str());
        } else {
            printf("[ names    ] Korean names are not stored by this system; \"%s\" stands in\n", latin.c_str());
        }
        // The leading marks shift the stem against base64's groups of three
        // bytes: in some folders no number alone gives both characters.
        for (const std::string lead : {"", "_", "__"}) {
            for (int n = 0; n < 1000; ++n) {
                const std::string path =
                    folder + "\\" + lead + (korean ? stem : latin) + " " + std::to_string(n) + ".txt";
                const std::string code = Base64_ToString(path);
                if (code.back() == '='
                    && (!korean || (code.find('+') != std::string::npos && code.find('/') != std::string::npos)))
                    return path;
            }
        }
        return folder + "\\" + latin + ".txt";
    }

    static std::string InboxOf(CUserRun* user)
    {
        const std::string folder = user->Folder + "\\inbox";
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }

    static std::string OutboxOf(CUserRun* user)
    {
        const std::string folder = user->Folder + "\\outbox";
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }

    // alice gives the path to her running messenger as a second start
    // would, then addresses the listed file to bob with the text and sends.
    static void Offer(const std::string& path, const std::string& text)
    {
        // Only a recipient shown online gets an offer.
        std::string tree;
        ASSERT_EQ(kImageOnline, WaitForImage(s_Alice.get(), s_Bob.get(), kImageOnline, &tree)) << tree;
        ASSERT_EQ(kImageOnline, WaitForImage(s_Bob.get(), s_Alice.get(), kImageOnline, &tree)) << tree;
        LRESULT result = 0;
        // The dialog is modal inside the handler, so the call ends by its
        // time limit; Wine drops a message not taken by then, and a messenger
        // busy after its login may take a while.
        Drive_SendCopyData(s_Alice->Main, COPYDATA_COMMAND_LINE, path, kCopyDataTimeoutMs, &result);
        HWND dialog = WaitDialogWith(s_Alice.get(), IDC_FILE_LIST, kDialogTimeoutMs);
        ASSERT_NE(nullptr, dialog) << "no file send dialog for " << path;
        std::vector<std::vector<std::string>> rows;
        ASSERT_EQ(1, Drive_ReadList(GetDlgItem(dialog, IDC_FILE_LIST), 1, &rows));
        ASSERT_EQ(1u, rows.size()) << "the handed file is listed";
        EXPECT_EQ(path.substr(path.rfind('\\') + 1), rows[0][0]);
        ASSERT_EQ(1, Drive_Type(dialog, IDC_FILE_RECIPIENTS, s_Bob->Id));
        ASSERT_EQ(1, Drive_Type(dialog, IDC_FILE_TEXT, text));
        ASSERT_EQ(1, Drive_Click(dialog, IDC_FILE_SEND));
        CWindowQuery gone;
        gone.Handle = dialog;
        ASSERT_EQ(1, Drive_WaitGone(gone, kDialogTimeoutMs, Serve())) << "the file send dialog stays open";
        ASSERT_TRUE(Run_WaitForFileText(StoreOf(s_Bob.get(), ".rcv"), Base64_ToString(text), kSeenTimeoutMs, Serve()))
            << "the offer in bob's store";
    }

    // bob opens his unread reader, whose first page is the newest offer,
    // presses its download button and saves to the target; the download
    // window is returned.
    static HWND Fetch(const std::string& target)
    {
        CUserRun* bob = s_Bob.get();
        EXPECT_TRUE(Drive_Post(bob->Main, WM_COMMAND, kUnreadReader, 0));
        HWND reader = WaitDialogWith(bob, IDC_READER_NEXT, kDialogTimeoutMs);
        EXPECT_NE(nullptr, reader) << "no unread reader";
        if (!reader)
            return nullptr;
        EXPECT_EQ(1, Drive_Click(reader, IDM_MGR_DOWNLOAD)) << "the reader offers no download";
        HWND save = nullptr;
        int nameBox = 0;
        const ULONGLONG end = GetTickCount64() + kDialogTimeoutMs;
        while (!save && GetTickCount64() < end) {
            for (int control : kSaveNameControls) {
                if (!save && (save = WaitDialogWith(bob, control, 100)) != nullptr)
                    nameBox = control;
            }
        }
        EXPECT_NE(nullptr, save) << "no save dialog; bob's windows:\n" << bob->Messenger->DescribeWindows();
        HWND window = nullptr;
        if (save) {
            // Set whole, over the proposed name, in either kind of box.
            const std::wstring wide = Drive_Widen(target);
            DWORD_PTR done = 0;
            EXPECT_TRUE(SendMessageTimeoutW(GetDlgItem(save, nameBox), WM_SETTEXT, 0,
                                            reinterpret_cast<LPARAM>(wide.c_str()), SMTO_ABORTIFHUNG, 5000, &done)
                        && done);
            EXPECT_EQ(1, Drive_Click(save, IDOK));
            CWindowQuery gone;
            gone.Handle = save;
            EXPECT_EQ(1, Drive_WaitGone(gone, kDialogTimeoutMs, Serve())) << "the save dialog stays open";
            window = WaitDialogWith(bob, IDC_DL_SENDER, kDialogTimeoutMs);
        }
        Drive_Post(reader, WM_COMMAND, IDCANCEL, 0);
        CWindowQuery closed;
        closed.Handle = reader;
        EXPECT_EQ(1, Drive_WaitGone(closed, kDialogTimeoutMs, Serve())) << "the reader stays open";
        return window;
    }

    // The download window's title once it no longer downloads ("" when it
    // still does at the end of the time).
    static std::string WaitFinished(HWND window)
    {
        const std::string running = ResText(s_Bob.get(), IDS_DL_TITLE);
        const ULONGLONG end = GetTickCount64() + kDownloadTimeoutMs;
        std::string title;
        while (GetTickCount64() < end) {
            if (Drive_GetText(window, -1, &title) && !title.empty() && title != running)
                return title;
            for (int i = 0; i < 10; ++i) {
                Standin_Step();
                Sleep(5);
            }
        }
        return "";
    }

    static BOOL CALLBACK AddStaticText(HWND child, LPARAM texts)
    {
        std::string text;
        if (Drive_GetClassName(child) == "Static" && Drive_GetText(child, -1, &text))
            reinterpret_cast<std::vector<std::string>*>(texts)->push_back(text);
        return TRUE;
    }

    // bob's message box that tells the text (its first line is enough),
    // answered with the button.
    static bool Answer(UINT textId, int button)
    {
        const std::string text = ResText(s_Bob.get(), textId);
        const std::string wanted = text.substr(0, text.find('\n'));
        CWindowQuery query;
        query.ClassName = "#32770";
        query.ProcessId = s_Bob->Messenger->ProcessId();
        query.VisibleOnly = true;
        const ULONGLONG end = GetTickCount64() + kDialogTimeoutMs;
        while (GetTickCount64() < end) {
            for (HWND box : Drive_ListWindows(query)) {
                std::vector<std::string> texts;
                if (GetDlgItem(box, button))
                    EnumChildWindows(box, AddStaticText, reinterpret_cast<LPARAM>(&texts));
                for (const std::string& shown : texts)
                    if (!wanted.empty() && shown.compare(0, wanted.size(), wanted) == 0)
                        return Drive_Click(box, button) == 1;
            }
            for (int i = 0; i < 10; ++i) {
                Standin_Step();
                Sleep(5);
            }
        }
        return false;
    }

    static void Close(HWND window)
    {
        Drive_Post(window, WM_COMMAND, IDCANCEL, 0);
        CWindowQuery gone;
        gone.Handle = window;
        Drive_WaitGone(gone, kDialogTimeoutMs, Serve());
    }

    // The status code alice's web server gives a request for the path that
    // names the user as its sender. A messenger seals its token under the
    // key the service handed out at login; a forged one uses the built-in
    // key.
    static int AskAs(const std::string& id, const std::string& path, bool forged)
    {
        CHttpReply check;
        if (!HttpTest_Send(s_Port, "GET", "/CheckConfig", {}, "", &check) || check.Status != 200)
            return -2;
        const std::string from = id + "@127.0.0.1";
        const std::string to = s_Alice->Id + "@127.0.0.1";
        char key[600] = "";
        if (!forged)
            Crypt_SetKeyEditText(Test_Attribute(check.Body, "DummyKey").c_str());
        Crypt_MakeAuthKey(key, sizeof key, to.c_str(), from.c_str(), to.c_str(), "");
        Crypt_SetKeyEditText(nullptr);
        const std::string request = Peer_RequestText("GET", "/File/" + Peer_Base64(path),
                                                     Peer_Headers(from, "", to, "", key), "");
        const std::string reply = Peer_Talk(s_Alice->PeerPort, {request});
        int status = 0;
        return sscanf(reply.c_str(), "HTTP/1.%*d %d", &status) == 1 ? status : -1;
    }
};

TEST_F(FileOfferRunTest, AKoreanNamedFileArrivesWholeAndOnlyItsReceiverMayFetchIt)
{
    const std::string path = OfferPath(OutboxOf(s_Alice.get()), kReportName, "report");
    ASSERT_TRUE(WriteFileOf(path, 3, "+/= end"));
    Offer(path, std::string(kReportName) + " 1");
    if (HasFatalFailure())
        return;
    const std::string target = InboxOf(s_Bob.get()) + path.substr(path.rfind('\\'));
    HWND window = Fetch(target);
    ASSERT_NE(nullptr, window) << "no download window";
    EXPECT_EQ(ResText(s_Bob.get(), IDS_DL_TITLE_DONE), WaitFinished(window));
    EXPECT_EQ(Md5Of(path), Md5Of(target));
    EXPECT_EQ(-1, SizeOf(target + ".part"));
    const std::string picture = s_Bob->Folder + "\\download.png";
    if (Drive_SaveShot(window, picture.c_str()))
        printf("[ picture  ] %s\n", picture.c_str());
    Close(window);

    // carol was never offered the file; a token that does not open is
    // refused before the offer is looked at.
    const struct {
        const char* user;
        bool forged;
        int status;
    } askers[] = {{"bob", false, 200}, {"carol", false, 675}, {"bob", true, 674}, {"carol", true, 674}};
    for (const auto& asker : askers)
        EXPECT_EQ(asker.status, AskAs(asker.user, path, asker.forged)) << asker.user << (asker.forged ? " forged" : "");
}

TEST_F(FileOfferRunTest, AnInfectedFileIsFlaggedAndCannotBeOpened)
{
    const std::string path = OutboxOf(s_Alice.get()) + "\\eicar.txt";
    ASSERT_TRUE(WriteFileOf(path, 0, TestVirus()));
    Offer(path, "eicar");
    if (HasFatalFailure())
        return;
    const std::string target = InboxOf(s_Bob.get()) + "\\eicar.txt";
    HWND window = Fetch(target);
    ASSERT_NE(nullptr, window) << "no download window";
    // The engine finds it and asks whether to repair; bob says no.
    EXPECT_TRUE(Answer(IDS_V3_ASK_REPAIR, IDNO)) << "no question from the virus check; bob's windows:\n"
                                               << s_Bob->Messenger->DescribeWindows();
    EXPECT_EQ(ResText(s_Bob.get(), IDS_DL_TITLE_DONE), WaitFinished(window));
    std::string told;
    EXPECT_TRUE(Drive_GetText(window, IDC_DL_REMAINING, &told));
    EXPECT_EQ(ResText(s_Bob.get(), IDS_DL_NOT_OPENABLE), told);
    EXPECT_EQ(0, Drive_Click(window, IDC_DL_OPEN)) << "the open button is there for an infected file";
    Close(window);
}

TEST_F(FileOfferRunTest, ADownloadCutByTheSendersDeathResumesFromItsPartFile)
{
    const std::string path = OfferPath(OutboxOf(s_Alice.get()), kBigName, "big file");
    ASSERT_TRUE(WriteFileOf(path, 160, "end"));
    const long long total = SizeOf(path);
    const std::string offered = Md5Of(path);
    Offer(path, std::string(kBigName) + " 1");
    if (HasFatalFailure())
        return;
    const std::string target = InboxOf(s_Bob.get()) + path.substr(path.rfind('\\'));
    const std::string part = target + ".part";
    HWND window = Fetch(target);
    ASSERT_NE(nullptr, window) << "no download window";
    const ULONGLONG end = GetTickCount64() + kDownloadTimeoutMs;
    while (SizeOf(part) <= 0 && SizeOf(target) < 0 && GetTickCount64() < end) {
        Standin_Step();
        Sleep(2);
    }
    s_Alice->Messenger.reset();
    ASSERT_EQ(-1, SizeOf(target)) << "the download ended before the sender could be killed";
    const std::string failed = WaitFinished(window);
    EXPECT_NE("", failed);
    EXPECT_NE(ResText(s_Bob.get(), IDS_DL_TITLE_DONE), failed);
    EXPECT_TRUE(Answer(IDS_DL_FAILED_OFFER, IDOK)) << "bob is not told";
    const long long kept = SizeOf(part);
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, total);
    EXPECT_EQ(-1, SizeOf(target)) << "a broken download under the final name";
    Close(window);
    // The sender's copy changes in a byte bob has already: only a fetch
    // from the start would bring the change.
    ASSERT_TRUE(FlipFirstByte(path));

    // alice comes back (beside bob's running messenger, a second start that
    // logs in when she presses the button) and offers it again; bob's second
    // download goes on from the bytes he has.
    ASSERT_TRUE(StartSecond(s_Alice.get())) << s_Error;
    Offer(path, std::string(kBigName) + " 2");
    if (HasFatalFailure())
        return;
    window = Fetch(target);
    ASSERT_NE(nullptr, window) << "no second download window";
    EXPECT_EQ(ResText(s_Bob.get(), IDS_DL_TITLE_DONE), WaitFinished(window));
    EXPECT_EQ(offered, Md5Of(target)) << "not resumed from the part file";
    EXPECT_EQ(-1, SizeOf(part));
    Close(window);
}

}  // namespace
