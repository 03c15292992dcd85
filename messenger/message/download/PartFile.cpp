#include "PartFile.h"

CPartFile::~CPartFile()
{
    Close();
}

bool CPartFile::Open(const std::string& target)
{
    Close();
    m_Target = target;
    m_PartPath = target + ".part";
    m_Failed = false;
    m_File = CreateFileA(m_PartPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_File == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end = {};
    if (!SetFilePointerEx(m_File, LARGE_INTEGER(), &end, FILE_END)) {
        Close();
        return false;
    }
    m_Offset = static_cast<uint64_t>(end.QuadPart);
    return true;
}

bool CPartFile::Truncate()
{
    if (m_File == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER start = {};
    if (!SetFilePointerEx(m_File, start, nullptr, FILE_BEGIN) || !SetEndOfFile(m_File)) {
        m_Failed = true;
        return false;
    }
    m_Offset = 0;
    return true;
}

bool CPartFile::Write(const char* data, size_t length)
{
    if (m_Failed || m_File == INVALID_HANDLE_VALUE)
        return false;
    while (length > 0) {
        const DWORD block = length > 0x40000000 ? 0x40000000 : static_cast<DWORD>(length);
        DWORD written = 0;
        if (!WriteFile(m_File, data, block, &written, nullptr) || written != block) {
            m_Failed = true;
            return false;
        }
        data += block;
        length -= block;
        m_Offset += block;
    }
    return true;
}

bool CPartFile::Commit()
{
    if (m_Failed || m_File == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(m_File) != 0;
    Close();
    return flushed && MoveFileExA(m_PartPath.c_str(), m_Target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void CPartFile::Discard()
{
    Close();
    if (!m_PartPath.empty())
        DeleteFileA(m_PartPath.c_str());
}

void CPartFile::Close()
{
    if (m_File != INVALID_HANDLE_VALUE)
        CloseHandle(m_File);
    m_File = INVALID_HANDLE_VALUE;
}

bool CPartFile::End(bool complete)
{
    if (complete && !m_Failed)
        return Commit();
    if (m_Failed || m_Offset == 0)
        Discard();
    else
        Close();
    return false;
}
