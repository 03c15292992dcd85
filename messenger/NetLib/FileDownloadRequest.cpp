#include "FileDownloadRequest.h"

#include <cstdio>

CFileDownloadRequest::CFileDownloadRequest(HWND owner, const char* url, const char* path, UINT completionId,
                                           UINT progressId)
    : CNetRequest(url, 1), m_Owner(owner), m_Path(path ? path : ""), m_CompletionId(completionId),
      m_ProgressId(progressId)
{
}

int CFileDownloadRequest::Start()
{
    m_StartTick = GetTickCount();
    return Send();
}

int CFileDownloadRequest::OnData(const char* chunk, size_t length)
{
    m_Received += length;
    // Opened for each block, so that nothing stays open between blocks.
    FILE* file = fopen(m_Path.c_str(), m_Created ? "ab" : "wb");
    if (!file) {
        m_WriteFailed = true;
        return 0;
    }
    m_Created = true;
    if (fwrite(chunk, 1, length, file) != length)
        m_WriteFailed = true;
    if (fclose(file) != 0)
        m_WriteFailed = true;
    return m_WriteFailed ? 0 : 1;
}

int CFileDownloadRequest::OnProgress(size_t done, size_t total)
{
    if (total > 0 && m_ProgressId && IsWindow(m_Owner))
        SendMessageA(m_Owner, WM_COMMAND, m_ProgressId, static_cast<LPARAM>(done * 1000 / total));
    return 1;
}

int CFileDownloadRequest::OnComplete(int ok, const char*, const char*, size_t)
{
    // An empty reply still leaves the file it asked for.
    if (ok && !m_Created && !m_WriteFailed) {
        FILE* file = fopen(m_Path.c_str(), "wb");
        m_Created = file != nullptr;
        if (file)
            fclose(file);
    }
    const int result = ok && m_Created && !m_WriteFailed ? 1 : 0;
    if (m_Owner && IsWindow(m_Owner))
        PostMessageA(m_Owner, WM_COMMAND, m_CompletionId, result);
    return 1;
}

void CFileDownloadRequest::DropOwner(HWND window)
{
    if (window == m_Owner)
        m_Owner = nullptr;
}
