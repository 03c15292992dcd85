// A request that streams its reply into a file and tells its owner window
// how far it got and how it ended, as WM_COMMAND with the caller's ids.
#pragma once

#include "NetRequest.h"

#include <string>

class CFileDownloadRequest : public CNetRequest {
public:
    // A progress id of 0 sends no progress.
    CFileDownloadRequest(HWND owner, const char* url, const char* path, UINT completionId, UINT progressId);

    // Sends the request; 1 when it was handed to the layer.
    int Start();

    // The file is written from the first block on, replacing what was there.
    int OnData(const char* chunk, size_t length) override;
    // lParam is the part done in thousandths; only with a known total.
    int OnProgress(size_t done, size_t total) override;
    // lParam is 1 when the whole reply reached the file, else 0.
    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override;
    void DropOwner(HWND window) override;

    DWORD GetStartTick() const { return m_StartTick; }
    size_t GetReceived() const { return m_Received; }

private:
    HWND m_Owner;
    std::string m_Path;
    UINT m_CompletionId;
    UINT m_ProgressId;
    DWORD m_StartTick = 0;
    bool m_Created = false;
    bool m_WriteFailed = false;
    size_t m_Received = 0;
};
