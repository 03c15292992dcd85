// What the address-book tests share: the store started once, a fresh
// program folder and an empty book per case, with a logged-in user.
#pragma once

#include <windows.h>

#include "TempProgramFolder.h"
#include "rdf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Properties = std::vector<std::pair<std::string, std::string>>;

class CAddrBookTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user resource "pmtp:///<id>" with the properties set.
    RDF_Resource User(const std::string& id, const Properties& properties = {});
    // A buddy-list group below parent (the buddy-list root for null).
    RDF_Resource Group(RDF_Resource parent, const std::string& name);
    // The book's file texts.
    std::string BookPath() const;

    std::unique_ptr<CTempProgramFolder> m_Folder;
    RDF_Resource m_BuddyRoot = nullptr;
};

void Test_PumpMessages(void);
