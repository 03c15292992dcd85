#include "ProgramFolder.h"

// Before any header that brings windows.h.
#include <winsock2.h>

#include "ProgramFolders.h"
#include "ProgramIni.h"
#include "UserSettings.h"

#include "LangResIds.h"
#include "ResString.h"

#include <windows.h>

#include <cstdio>

namespace {

bool MakeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0 && path[slash - 1] != ':' && !MakeFolders(path.substr(0, slash)))
        return false;
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool CopyInto(const std::string& from, const std::string& to, const std::string& name, std::string* error)
{
    if (CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE))
        return true;
    *error = "cannot copy " + name + " from " + from + " (error " + std::to_string(GetLastError()) + ")";
    return false;
}

// Every library of the build: the program loads some by name at run time,
// so linking tells nothing of which it needs.
bool CopyLibraries(const CProgramFolderSetup& setup, std::string* error)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((setup.BinFolder + "\\*.dll").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        *error = "no libraries in " + setup.BinFolder;
        return false;
    }
    bool ok = true;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ok = CopyInto(setup.BinFolder, setup.Folder, found.cFileName, error);
    } while (ok && FindNextFileA(search, &found));
    FindClose(search);
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string* error)
{
    FILE* file = fopen(path.c_str(), "wb");
    bool ok = file && fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file && fclose(file) != 0)
        ok = false;
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}

bool WriteResourceInf(const CProgramFolderSetup& setup, std::string* error)
{
    // The Messenger key stays unset: it names both the program and the
    // window class the single-instance test looks for, and the defaults
    // (KeloMsgr, Quill) are the ones that fit.
    const std::string path = setup.Folder + "\\Resource.inf";
    const bool ok = WritePrivateProfileStringA("Default", "RscDLL", "LangRes.dll", path.c_str())
        && WritePrivateProfileStringA("Config", "Server", setup.ServiceBase.c_str(), path.c_str());
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}

bool WriteProgramIni(const CProgramFolderSetup& setup, std::string* error)
{
    Util_SetModuleFolder(setup.Folder.c_str());
    const char* id = setup.UserId.c_str();
    bool ok = Util_WriteDefaultString("LastID", id) && Util_WriteDefaultString("Log", "1")
        && Util_SetSavePassword(id, 1) && Util_WriteLoginPassword(id, setup.Password.c_str())
        && Util_WriteIniString("OPTION", "AutoLogin", "1") && Util_WriteIniString("RecentQPNs", "QPN0", id);
    // The section and key of the port are texts of the language library,
    // read as the messenger reads them.
    std::string portSection = Util_GetResString(IDS_PEER_PORT_SECTION, 0);
    const int port = setup.PeerPort ? setup.PeerPort : PF_FindFreePort();
    ok = ok && port > 0 && Util_WriteIniInt(portSection.c_str(), Util_GetResString(IDS_PEER_PORT_KEY, 0), port);
    for (const CIniValue& value : setup.Settings)
        ok = ok && Util_WriteIniString(value.Section.c_str(), value.Key.c_str(), value.Value.c_str());
    if (!ok)
        *error = "cannot save the login of \"" + setup.UserId + "\" in " + Util_GetProgramIniPath();
    return ok;
}

}  // namespace

int PF_FindFreePort(void)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return 0;
    int port = 0;
    SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    if (probe != INVALID_SOCKET && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe != INVALID_SOCKET)
        closesocket(probe);
    WSACleanup();
    return port;
}

int PF_MakeProgramFolder(const CProgramFolderSetup& setup, std::string* error)
{
    error->clear();
    if (setup.UserId.empty() || setup.Password.empty() || setup.ServiceBase.empty()) {
        *error = "a user id, a password and the service address are needed";
        return 0;
    }
    if (!MakeFolders(setup.Folder)) {
        *error = "cannot make the folder " + setup.Folder;
        return 0;
    }
    for (const std::string& program : setup.Programs)
        if (!CopyInto(setup.BinFolder, setup.Folder, program, error))
            return 0;
    if (!CopyLibraries(setup, error) || !WriteResourceInf(setup, error)
        || !WriteWholeFile(setup.Folder + "\\config.ini", setup.ConfigText, error) || !WriteProgramIni(setup, error))
        return 0;
    return 1;
}
