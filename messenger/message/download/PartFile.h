// A download's bytes go to "<target>.part" through one handle; only a
// complete file takes the target's name, so a failed download never leaves
// a partial file under it. A ".part" left behind is resumed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class CPartFile {
public:
    CPartFile() = default;
    ~CPartFile();
    CPartFile(const CPartFile&) = delete;
    CPartFile& operator=(const CPartFile&) = delete;

    // Opens (or makes) the target's ".part" file and goes to its end; the
    // bytes already there are Offset(). False when it cannot be opened.
    bool Open(const std::string& target);
    // Starts over: the part file is emptied.
    bool Truncate();
    // Appends the bytes; false on any write error, and every later write
    // then fails too.
    bool Write(const char* data, size_t length);
    // Closes and gives the file the target's name (replacing a file there);
    // false when that fails, the part file then stays.
    bool Commit();
    // Closes and deletes the part file.
    void Discard();
    // Closes and keeps the part file for a later resume.
    void Close();
    // Ends a download: a complete one takes the target's name (true when it
    // did). Bytes that could not be written start afresh next time and an
    // empty part file is no use, so both go; anything else waits for a
    // resume.
    bool End(bool complete);

    uint64_t Offset() const { return m_Offset; }
    bool Failed() const { return m_Failed; }
    const std::string& PartPath() const { return m_PartPath; }
    const std::string& Target() const { return m_Target; }

private:
    HANDLE m_File = INVALID_HANDLE_VALUE;
    std::string m_Target;
    std::string m_PartPath;
    uint64_t m_Offset = 0;
    bool m_Failed = false;
};
