// The spam report: the user names the senders of unwanted messages and a
// reason, and the report goes to the service's report URL (config.ini
// [URL] "SpamUserReport"). The service decides what the reported users
// are told; the client writes them nothing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "SpamBody.h"

struct SpamReportInfo {
    int Kind = SPAM_MESSAGE;
    std::vector<SpamUser> Users;
    // The reported text; a chat room gives its last lines.
    std::string Content;
};

// 1 when the report URL is set: only then do windows offer the report.
int Msg_IsSpamReportEnabled();

// The modal report dialog (1 reported, 2 cancelled); 0 without a dialog
// when the info names no user or has no content.
INT_PTR Msg_ShowSpamReport(HINSTANCE resources, HWND owner, const SpamReportInfo& info);
// A report of one user's message; 0 for an empty id or content.
INT_PTR Msg_ReportSpamMessage(HINSTANCE resources, HWND owner, const char* userId, const char* nickName,
                              const char* content, int kind);
