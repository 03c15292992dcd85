// What the search tests share: the store, the request layer and the code
// tables started once, a program folder with a config.ini, and a dialog
// that holds a page and the result lists the way the find-users dialog
// does.
#pragma once

#include <windows.h>

#include "TempProgramFolder.h"
#include "rdf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CSearchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A reply of the service at the url holding the items.
    static RDF_Resource Reply(const std::string& url, const std::string& items);
    // A "ResultList" child element.
    static std::string Child(const std::string& href, const std::string& attributes);

    std::unique_ptr<CTempProgramFolder> m_Folder;
    // The dialog (a plain window) with lists 6083, 6082, 40553 and a page
    // child with a button 1.
    HWND m_Dialog = nullptr;
    HWND m_Page = nullptr;
};

// A config.ini whose services are at the base.
std::string Test_ConfigIni(const std::string& base);
void Test_Pump(DWORD milliseconds);
