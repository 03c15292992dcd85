// Reads a generated message store (about 1.5 MB, 5,000 records of a dozen
// attributes) and a 5,000-buddy list into the store, writes both back, and
// prints MB/s and the peak memory per record.
//   rdf_parse_bench [--write DIR]   also saves the generated documents
#include "RdfParse.h"
#include "rdflib.h"

#include <windows.h>
#include <psapi.h>

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

const int kRecords = 5000;
const int kBuddies = 5000;
const int kGroups = 25;

double Seconds()
{
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

PROCESS_MEMORY_COUNTERS Memory()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

// A received-message store as the message files keep it: flat records with
// a base64 content, Korean nicknames and the escapes a writer produces.
std::string MessageStore()
{
    std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n";
    char line[1024];
    for (int i = 0; i < kRecords; ++i) {
        snprintf(line, sizeof(line),
                 "    <child href=\"%08d%d\" Fromid=\"user%d@quill.test\" Toid=\"me@quill.test\" "
                 "From=\"user%d\" To=\"me\" NickName=\"\xB1\xE8\xC3\xB6\xBC\xF6 &amp; %d\" "
                 "Time=\"2026-12-%02d %02d:%02d\" MsgType=\"MESSAGE\" MStatus=\"0\" IsPrivateIP=\"0\" "
                 "BuddyType=\"0\" Content=\"7ISk7JWI64WV7ZWY7IS47JqULiDrgrTsnbwg7ZqM7J2Y7JeQIOywuOyEne"
                 "2VtCDso7zshLjsmpQ=\" "
                 "Attach=\"\" />\n",
                 i, 1700000000 + i, i % 700, i % 700, i, 1 + i % 28, i % 24, i % 60);
        text += line;
    }
    return text + "\n</Topic>\n</RDF:RDF>\n";
}

// A saved buddy list: groups holding buddies, as the buddy list is written.
std::string BuddyList()
{
    std::string text = "<RDF:RDF>\n<Topic id=\"ResultList\" >\n    <child>\n    <Topic id=\"QP:PBuddyList\" name=\"Buddies\">\n";
    char line[512];
    for (int g = 0; g < kGroups; ++g) {
        snprintf(line, sizeof(line), "        <child>\n        <Topic id=\"group%d\" name=\"\xB1\xD7\xB7\xEC %d\" type=\"PBuddy\">\n", g, g);
        text += line;
        for (int b = g; b < kBuddies; b += kGroups) {
            snprintf(line, sizeof(line),
                     "            <child href=\"pmtp:///buddy%d@quill.test\" name=\"buddy%d@quill.test\" "
                     "NickName=\"\xC4\xA3\xB1\xB8 %d\" type=\"PBuddy\" UserDefined=\"Char=1&amp;State=%d\" />\n",
                     b, b, b, b % 6);
            text += line;
        }
        text += "        </Topic>\n        </child>\n";
    }
    return text + "    </Topic>\n    </child>\n\n</Topic>\n</RDF:RDF>\n";
}

bool SaveFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && ok;
}

struct Figures {
    double CheckMBs;
    double ReadMBs;
    double RereadMBs;
    double WriteMBs;
    double PeakBytesPerRecord;
    size_t Records;
};

// Writes what reading gave back, the way the program saves it.
size_t WriteBack(RDF_Resource from, unsigned flags, const char* type, const std::string& path)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    RDF_WriteListHeader(file);
    RDF_Cursor c = RDF_GetChildren(from);
    while (RDF_Resource child = RDF_Next(c))
        RDF_WriteListItem(child, file, flags, type);
    RDF_DisposeCursor(c);
    RDF_WriteListFooter(file);
    size_t size = static_cast<size_t>(ftell(file));
    fclose(file);
    return size;
}

Figures Measure(const char* base, const std::string& text, const char* listId, unsigned flags, const char* type,
                const std::string& outPath)
{
    Figures f = {};
    double mb = double(text.size()) / (1024.0 * 1024.0);
    // The first of the two walks a read makes: the check that lets a refused
    // text leave the store untouched.
    RDF_ParseContext* check = RDF_NewParseContext(nullptr, base, nullptr, RDF_READ_CHECK_ONLY);
    double start = Seconds();
    RDF_ParseXml(check, text.c_str(), static_cast<ptrdiff_t>(text.size()));
    f.CheckMBs = mb / (Seconds() - start);
    RDF_FreeParseContext(check);

    size_t before = Memory().WorkingSetSize;
    start = Seconds();
    RDF_Resource reply = RDF_MakeResource(base, text.c_str(), static_cast<ptrdiff_t>(text.size()));
    f.ReadMBs = mb / (Seconds() - start);
    f.PeakBytesPerRecord = double(Memory().PeakWorkingSetSize - before);
    start = Seconds();
    RDF_MakeResource(base, text.c_str(), static_cast<ptrdiff_t>(text.size()));
    f.RereadMBs = mb / (Seconds() - start);

    RDF_Resource list = listId ? RDF_FindResource(listId) : RDF_GetResultList(reply);
    f.Records = 0;
    RDF_Cursor c = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(c))
        f.Records += RDF_IsContainer(child) ? RDF_CountChildren(child) : 1;
    RDF_DisposeCursor(c);
    f.PeakBytesPerRecord /= f.Records ? double(f.Records) : 1.0;

    start = Seconds();
    size_t written = WriteBack(list, flags, type, outPath);
    f.WriteMBs = double(written) / (1024.0 * 1024.0) / (Seconds() - start);
    DeleteFileA(outPath.c_str());
    return f;
}

void Print(const char* what, size_t bytes, const Figures& f)
{
    printf("%s: %.2f MB, %zu records\n", what, double(bytes) / (1024.0 * 1024.0), f.Records);
    printf("  read into the store: %.1f MB/s (again over the same URL: %.1f MB/s; the check walk alone: %.1f MB/s)\n",
           f.ReadMBs, f.RereadMBs, f.CheckMBs);
    printf("  written back: %.1f MB/s\n", f.WriteMBs);
    printf("  peak working set added per record: %.0f bytes\n", f.PeakBytesPerRecord);
}

} // namespace

int main(int argc, char** argv)
{
    std::string messages = MessageStore();
    std::string buddies = BuddyList();
    if (argc == 3 && strcmp(argv[1], "--write") == 0) {
        std::string dir = argv[2];
        if (!SaveFile(dir + "/messages.rcv", messages) || !SaveFile(dir + "/buddies.rdf", buddies)) {
            fprintf(stderr, "cannot write into %s\n", argv[2]);
            return 1;
        }
    } else if (argc != 1) {
        fprintf(stderr, "usage: rdf_parse_bench [--write DIR]\n");
        return 2;
    }
    RDFLib_Initialize();
    char temp[MAX_PATH];
    GetTempPathA(sizeof(temp), temp);
    Figures m = Measure("http://bench.test/messages.rcv", messages, nullptr, 0, nullptr,
                        std::string(temp) + "rdf_bench_messages.rcv");
    Figures b = Measure("file:///bench/buddies.rdf", buddies, "QP:PBuddyList", 0x33A,
                        "PBuddy", std::string(temp) + "rdf_bench_buddies.rdf");
    Print("message store", messages.size(), m);
    Print("buddy list", buddies.size(), b);
    RDFLib_Shutdown();
    return m.Records == kRecords && b.Records == kBuddies ? 0 : 1;
}
