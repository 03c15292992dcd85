// A program folder of its own in the temporary folder, so each test case
// works on fresh Resource.inf, program ini and subfolders.
#pragma once

#include <string>

class CTempProgramFolder {
public:
    // resourceInf: the text of Resource.inf ("" writes none).
    explicit CTempProgramFolder(const std::string& resourceInf = "");
    ~CTempProgramFolder();
    CTempProgramFolder(const CTempProgramFolder&) = delete;
    CTempProgramFolder& operator=(const CTempProgramFolder&) = delete;

    const std::string& GetPath() const { return m_Path; }
    std::string File(const std::string& name) const { return m_Path + "\\" + name; }

private:
    std::string m_Path;
};

void Test_WriteFile(const std::string& path, const std::string& text);
// "" when the file cannot be read.
std::string Test_ReadFile(const std::string& path);
bool Test_Exists(const std::string& path);
void Test_RemoveTree(const std::string& path);
// The folder of the running test program, without a trailing separator.
std::string Test_ExeFolder();
