// quill_progfolder.exe: makes a messenger installation that logs in to a
// running stand-in service by itself.
//
//   quill_progfolder -to FOLDER -standin http://127.0.0.1:PORT
//                    [-bin FOLDER] [-seed FILE] [-user ID]
//                    [-set SECTION KEY VALUE]...
//
// -bin defaults to this program's folder, -seed to standin-seed.txt in it,
// -user to the seed's first user, whose password the seed holds. The
// messenger's own web server gets a free loopback port.
#include "HttpFetch.h"
#include "ProgramFolder.h"
#include "SeedFile.h"
#include "StandinFiles.h"

#include <cstdio>
#include <cstring>

namespace {

int Usage(const char* reason)
{
    fprintf(stderr,
            "quill_progfolder: %s\nusage: quill_progfolder -to FOLDER -standin URL [-bin FOLDER] [-seed FILE]"
            " [-user ID] [-set SECTION KEY VALUE]...\n",
            reason);
    return 2;
}

std::string WithoutSlash(std::string text)
{
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    CProgramFolderSetup setup;
    std::string seedPath;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int values = option == "-set" ? 3 : 1;
        if (i + values >= argc)
            return Usage((option + " needs a value").c_str());
        if (option == "-to")
            setup.Folder = WithoutSlash(argv[++i]);
        else if (option == "-standin")
            setup.ServiceBase = WithoutSlash(argv[++i]);
        else if (option == "-bin")
            setup.BinFolder = WithoutSlash(argv[++i]);
        else if (option == "-seed")
            seedPath = argv[++i];
        else if (option == "-user")
            setup.UserId = argv[++i];
        else if (option == "-set") {
            setup.Settings.push_back(CIniValue{argv[i + 1], argv[i + 2], argv[i + 3]});
            i += 3;
        } else
            return Usage(("unknown option " + option).c_str());
    }
    if (setup.Folder.empty() || setup.ServiceBase.empty())
        return Usage("-to and -standin are needed");
    const std::string here = Standin_ProgramFolder();
    if (setup.BinFolder.empty())
        setup.BinFolder = WithoutSlash(here);
    if (seedPath.empty())
        seedPath = here + "standin-seed.txt";

    std::string seedText;
    CUserStore users;
    CSeedSettings seed;
    int badLine = 0;
    if (!Standin_ReadFile(seedPath, &seedText) || !Seed_Read(seedText, &users, &seed, &badLine)) {
        fprintf(stderr, "quill_progfolder: cannot read the seed file %s (line %d)\n", seedPath.c_str(), badLine);
        return 1;
    }
    if (setup.UserId.empty() && !seed.UserIds.empty())
        setup.UserId = seed.UserIds.front();
    const CUser* user = users.Find(setup.UserId);
    if (!user) {
        fprintf(stderr, "quill_progfolder: the seed has no user \"%s\"\n", setup.UserId.c_str());
        return 1;
    }
    setup.Password = user->Password;

    std::string error;
    if (!PF_HttpGet(setup.ServiceBase + "/config.ini", &setup.ConfigText, &error)
        || !PF_MakeProgramFolder(setup, &error)) {
        fprintf(stderr, "quill_progfolder: %s\n", error.c_str());
        return 1;
    }
    printf("%s\\KeloMsgr.exe logs in as %s\n", setup.Folder.c_str(), setup.UserId.c_str());
    return 0;
}
