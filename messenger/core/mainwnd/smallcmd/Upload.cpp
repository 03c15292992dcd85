#include "Upload.h"

#include "FileChooser.h"
#include "LangResIds.h"
#include "MainCmdIds.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "UrlCoding.h"
#include "UrlMacros.h"

#include <cstring>
#include <new>
#include <string>

namespace {

const char kDefaultKey[] = "TempUpload";

void TellFailure(HWND owner, const char* fileName)
{
    MessageBoxA(owner, Util_GetResStringWith(IDS_CMD_UPLOAD_FAILED, fileName).c_str(), Util_GetResString(IDS_INFO_CAPTION, 1),
                MB_OK | MB_ICONINFORMATION);
}

// The part after the last separator when there is one, else the whole
// path.
const char* FileNameOf(const char* path)
{
    const char* last = strrchr(path, '\\');
    if (const char* slash = strrchr(path, '/'))
        last = !last || slash > last ? slash : last;
    return last && last[1] ? last + 1 : path;
}

bool ChooseFile(HWND owner, char* path, size_t size)
{
    FileChoice choice;
    choice.Owner = owner;
    choice.Filters = {{Util_GetResString(IDS_CMD_FILTER_ALL, 1), "*.*"}};
    return Util_ChooseFile(choice, path, size) != 0;
}

}  // namespace

CUploadRequest::CUploadRequest(HWND owner, UINT message, WPARAM wParam) : CNetRequest(nullptr, 0)
{
    m_Owner.Set(owner, message, wParam);
}

void CUploadRequest::SetFileName(const char* name)
{
    m_FileName.assign(name ? name : "", 0, name ? strnlen(name, MAX_PATH - 1) : 0);
}

int CUploadRequest::OnComplete(int ok, const char*, const char* body, size_t)
{
    if (ok) {
        m_Owner.Deliver(reinterpret_cast<LPARAM>(body ? body : ""));
        return 1;
    }
    HWND window = m_Owner.GetLiveWindow();
    if (window && GetMode() == kNetModeNormal) {
        if (body && *body)
            MessageBoxA(window, body, Util_GetResString(IDS_INFO_CAPTION, 1), MB_OK | MB_ICONINFORMATION);
        else
            TellFailure(window, m_FileName.c_str());
    }
    return 1;
}

int Main_StartUpload(HWND owner, UINT message, WPARAM wParam, const char* url, const char* path, int mode)
{
    if (!url || !*url || !path || !*path)
        return 0;
    const char* name = FileNameOf(path);
    if (!*name)
        return 0;
    char expanded[kUrlMacroSize];
    Cmd_ExpandUrlMacros(expanded, sizeof expanded, url, nullptr);
    // The request escapes its URL once more, which would turn the form
    // coding's '+' for a blank into a real '+'; %20 means the blank to both.
    std::string coded = Util_UrlEncodeString(name);
    for (size_t at = coded.find('+'); at != std::string::npos; at = coded.find('+', at))
        coded.replace(at, 1, "%20");
    const std::string address = expanded + coded;
    CUploadRequest* request = new (std::nothrow) CUploadRequest(owner, message, wParam);
    if (!request)
        return 0;
    request->SetMode(mode);
    request->SetFileName(name);
    if (!request->SetUrl(address.c_str()) || !request->AddPostFile(path)) {
        // Never sent: the request is still ours.
        if (mode == kNetModeNormal)
            TellFailure(owner, name);
        delete request;
        return 0;
    }
    request->SetMethod(kNetPost);
    return request->Send();
}

void UploadFile(HWND owner, UINT message, WPARAM wParam, const char* settingsKey)
{
    char url[kUrlMacroSize] = "";
    Config_GetString(url, sizeof url, "Url", settingsKey ? settingsKey : kDefaultKey, "");
    if (!url[0])
        return;
    char path[MAX_PATH] = "";
    if (!ChooseFile(owner, path, sizeof path))
        return;
    Main_StartUpload(owner, message, wParam, url, path, kNetModeNormal);
}
