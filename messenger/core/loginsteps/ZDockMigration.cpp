#include "LoginSteps.h"

#include "BindQpAuto.h"
#include "LogFile.h"
#include "ProgramIni.h"
#include "Session.h"
#include "rdflib.h"

#include <vector>

namespace {

const int kMigrationBufferSize = 40000;

}  // namespace

void Login_RunZDockMigration(void)
{
    // Cleared before the import runs, so a crash inside it cannot repeat it.
    const int wanted = Util_ReadIniInt("Option", "Migration", 0);
    Util_WriteIniInt("Option", "Migration", 0);
    if (!wanted)
        return;
    std::vector<char> buffer(kMigrationBufferSize, '\0');
    g_LogFile.Printf("KELOMigration is called\n");
    const int length = Bind_RunZDockMigration(g_Session.GetLoginId(), buffer.data(), kMigrationBufferSize);
    if (length < 0 || length >= kMigrationBufferSize) {
        buffer.back() = '\0';
        g_LogFile.Printf("KELOMigration failed\n%s\n", buffer.data());
        return;
    }
    buffer[length] = '\0';
    g_LogFile.Printf("KELOMigration result\n%s\n", buffer.data());
    RDF_MakeResource("http://zdockresource", buffer.data(), length);
}
