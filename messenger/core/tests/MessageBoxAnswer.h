// Answers the message boxes a test makes the code show: a watcher thread
// finds each box of this process with the caption, keeps its text and
// presses the button.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CMessageBoxAnswer {
public:
    CMessageBoxAnswer(const std::string& caption, int button);
    ~CMessageBoxAnswer();
    CMessageBoxAnswer(const CMessageBoxAnswer&) = delete;
    CMessageBoxAnswer& operator=(const CMessageBoxAnswer&) = delete;

    // The texts of the boxes answered so far, in order.
    std::vector<std::string> GetTexts();
    void SetButton(int button) { m_Button = button; }

private:
    void Watch();
    static BOOL CALLBACK VisitWindow(HWND window, LPARAM self);

    std::string m_Caption;
    std::atomic<int> m_Button;
    std::atomic<bool> m_Stop{false};
    std::mutex m_Lock;
    std::vector<std::string> m_Texts;
    std::vector<HWND> m_Answered;
    std::thread m_Thread;
};
