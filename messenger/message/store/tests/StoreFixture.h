// A program folder of its own with the RDF store, and helpers that fill a
// container with numbered records and read a store file back.
#pragma once

#include "MsgStoreFile.h"
#include "TempProgramFolder.h"
#include "rdf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A store file in the folder for a container of its own.
    CMsgStoreFile File(const std::string& name);
    // Links records "<prefix>0".."<prefix>n-1" so that the last is newest
    // (first in the container).
    static void Fill(const std::string& baseId, const std::string& prefix, int count);
    // The record ids of the container, newest first.
    static std::vector<std::string> Ids(const std::string& baseId);
    // The ids held by a store file, read into a container apart.
    static std::vector<std::string> FileIds(const std::string& path);
    std::vector<std::string> FolderFiles(const std::string& pattern) const;

    std::unique_ptr<CTempProgramFolder> m_Folder;
};
