// A messenger installation made from the build's bin folder, set up to log
// in to a stand-in service by itself: the program and its libraries,
// Resource.inf, config.ini and the program ini with the saved login.
#pragma once

#include <string>
#include <vector>

struct CIniValue {
    std::string Section;
    std::string Key;
    std::string Value;
};

struct CProgramFolderSetup {
    std::string BinFolder;  // where the build put the programs and libraries
    std::string Folder;     // the installation to make (created when missing)
    // Programs copied beside the libraries; each one must exist.
    std::vector<std::string> Programs = {"KeloMsgr.exe"};
    std::string ServiceBase;  // "http://127.0.0.1:<port>", no trailing '/'
    std::string ConfigText;   // config.ini as the service serves it
    std::string UserId;       // as the user types it
    std::string Password;
    // The port of the messenger's own web server; 0 takes a free one, so
    // that a run beside other messengers on this machine can start.
    int PeerPort = 0;
    // Further program-ini values, written last (test timings, options).
    std::vector<CIniValue> Settings;
};

// A loopback port that nobody listens on now, 0 when none was found.
int PF_FindFreePort(void);

// 1 when the folder is ready; 0 with the reason.
int PF_MakeProgramFolder(const CProgramFolderSetup& setup, std::string* error);
