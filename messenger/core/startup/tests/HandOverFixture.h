// A program folder with the RDF store, a main window that runs the
// hand-over steps, and a login helper window.
#pragma once

#include "AuthQueue.h"
#include "HelperWindow.h"
#include "MainState.h"
#include "Session.h"
#include "StartUp.h"
#include "StartupDoubles.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <memory>

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_WriteFile(m_Folder.File("config.ini"), "[Partner]\r\nDomainName=home.net\r\n");
        ASSERT_EQ(1, RDFLib_Initialize());
        Main_SetWindow(m_Main.GetHandle());
        Main_SetShowCommand(SW_SHOWNORMAL);
        g_Session.SetOnlineState(0);
        g_AuthCheckDialogRuns = 0;
        g_AuthCheckDialogAnswer = -1;
    }

    void TearDown() override
    {
        while (Main_AnswerAuthRequest(0)) {
        }
        Test_PumpMessages();
        g_Session.SetOnlineState(0);
        Main_SetWindow(nullptr);
        RDFLib_Shutdown();
    }

    std::unique_ptr<AuthRequestRecord> Request(int authType, int returnParam)
    {
        auto record = std::make_unique<AuthRequestRecord>();
        record->AuthType = authType;
        record->LoginHelper = HandleToLong(m_Helper.GetHandle());
        record->ReturnParam = returnParam;
        record->TimeOut = 30;
        return record;
    }

    LRESULT Send(ULONG_PTR kind, const void* data, size_t size)
    {
        COPYDATASTRUCT copy;
        copy.dwData = kind;
        copy.cbData = static_cast<DWORD>(size);
        copy.lpData = const_cast<void*>(data);
        return SendMessageA(m_Main.GetHandle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    }

    LRESULT SendRequest(const AuthRequestRecord* record)
    {
        return Send(131, record, sizeof(*record));
    }

    // What the helper was sent, as "kind:returnParam:result" items.
    std::string Answers() const
    {
        std::string text;
        for (const ReceivedCopy& copy : m_Helper.GetReceived()) {
            text += (text.empty() ? "" : " ") + std::to_string(static_cast<long long>(copy.Kind)) + ":"
                + std::to_string(copy.Record.ReturnParam) + ":" + std::to_string(copy.Record.Result);
        }
        return text;
    }

    CTempProgramFolder m_Folder;
    CTestMainWindow m_Main;
    CHelperWindow m_Helper;
};
