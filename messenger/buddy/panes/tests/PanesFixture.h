// What the pane tests share: the store and the request layer started once,
// a main window that records the commands posted to it, and a frame with a
// real tab host whose panes the tests fill from RDF texts.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "rdf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CChannelTabs;

struct CPostedCommand {
    UINT Message;
    WPARAM Id;
    LPARAM Param;
};

// Commands and presence steps the main window got, in order.
std::vector<CPostedCommand>& Test_Posted(void);
void Test_Pump(void);
// Pumps until done holds (a few seconds at most), then a little longer so
// that replies on their way land.
void Test_PumpUntil(const std::function<bool()>& done);
// The reply root of an RDF text read as if it came from the URL.
RDF_Resource Test_MakeReply(const char* url, const std::string& text);
// A text of the result-list form holding the given items.
std::string Test_ResultList(const std::string& items);

class CPanesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND m_Main = nullptr;
    HWND m_Frame = nullptr;
    CChannelTabs* m_Tabs = nullptr;
};
