// The upload of a file the user chooses to the service's upload address
// (command 40473); the owner gets the reply body, which names where the
// file now lives.
#pragma once

#include "NetRequest.h"
#include "RequestOwner.h"

#include <windows.h>

#include <string>

class CUploadRequest : public CNetRequest {
public:
    CUploadRequest(HWND owner, UINT message, WPARAM wParam);

    // Success: the owner is sent (message, wParam, reply body); the body is
    // valid during that call only. Failure never tells the owner; with the
    // normal mode the user gets one box.
    int OnComplete(int ok, const char* contentType, const char* body, size_t size) override;
    void DropOwner(HWND window) override { m_Owner.Drop(window); }

    void SetFileName(const char* name);
    const char* GetFileName() const { return m_FileName.c_str(); }

private:
    CRequestOwner m_Owner;
    std::string m_FileName;
};

// Lets the user choose a file and uploads it to key `settingsKey` of
// section "Url" of config.ini ("TempUpload" when null). Nothing without an
// address or a choice.
void UploadFile(HWND owner, UINT message, WPARAM wParam, const char* settingsKey);
// The upload once the file is chosen: the form-coded file name is appended
// to the (expanded) address. 0 when nothing was sent; an empty file or one
// that cannot be read is told to the user when `mode` is the normal mode.
int Main_StartUpload(HWND owner, UINT message, WPARAM wParam, const char* url, const char* path, int mode);
