// Reads a generated message store (about 1.6 MB, 5,000 records of a dozen
// attributes) and a 5,000-buddy list into the store, reads each again over
// the same URL, writes both back, and prints MB/s and the heap the store
// keeps per record against the document's bytes per record. Built natively
// it reads the same bytes with expat too and prints our rate against it;
// under Wine it prints its rates against a native run's saved figures.
// Beside a first read it prints what new pages for the store's heap cost
// the platform when touched one by one, and how many new pages the read
// took. Every first read, and expat's, starts with the heap's freed memory
// given back, as in a process reading its first document, on both sides.
//   rdf_parse_bench [--records N] [--rounds N] [--save FILE] [--native FILE] [--write DIR]
#include "BenchDocuments.h"
#include "PresentPages.h"
#include "RdfParse.h"
#include "rdflib.h"

#ifdef _WIN32
#include <malloc.h>
#include <windows.h>
#include <psapi.h>
#else
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef QUILL_BENCH_EXPAT
#include <expat.h>
#endif

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <map>
#include <string>

namespace {

const int kGroups = 25;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Bytes of the heap in use and of the pages the store took from the system.
double HeapInUse()
{
    const double pages = double(Util_PresentPagesTaken());
#ifdef _WIN32
    _HEAPINFO entry = {};
    double used = 0;
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += double(entry._size);
    return used + pages;
#else
    struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd) + pages;
#endif
}

// Pages of the process in memory: what a read adds to them are pages it
// touched for the first time, the same count on both sides (Wine keeps no
// count of faults).
double ResidentPages()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    return double(counters.WorkingSetSize) / 4096.0;
#else
    FILE* file = fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    unsigned long size = 0, resident = 0;
    bool ok = fscanf(file, "%lu %lu", &size, &resident) == 2;
    fclose(file);
    return ok ? double(resident) * double(sysconf(_SC_PAGESIZE)) / 4096.0 : 0;
#endif
}

// Page faults so far; natively only.
double Faults()
{
#ifdef _WIN32
    return 0;
#else
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
#endif
}

// Gives the heap's freed memory back to the system, so that the next read
// starts as in a process that has freed nothing yet. glibc keeps what earlier
// rounds freed and a native read would find its pages warm; Wine's heap
// gives large blocks back by itself, so its reads never do.
void ForgetFreedMemory()
{
#ifndef _WIN32
    malloc_trim(0);
#endif
}

// Seconds to write once into each of the new pages that bytes take, got
// from the system apart from any heap: every first touch of a page is a
// fault, and on a virtual machine a dear one.
double FreshPagesSeconds(size_t bytes)
{
    const size_t kPage = 4096;
#ifdef _WIN32
    void* pages = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        pages = nullptr;
#endif
    if (!pages)
        return 0;
    volatile char* at = static_cast<char*>(pages);
    auto start = std::chrono::steady_clock::now();
    for (size_t offset = 0; offset < bytes; offset += kPage)
        at[offset] = 1;
    double seconds = Seconds(start);
#ifdef _WIN32
    VirtualFree(pages, 0, MEM_RELEASE);
#else
    munmap(pages, bytes);
#endif
    return seconds;
}

bool SaveFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && ok;
}

std::string TempPath(const char* name)
{
#ifdef _WIN32
    const char* folder = getenv("TEMP");
    return std::string(folder ? folder : ".") + "\\" + name;
#else
    return std::string("/tmp/") + name + "." + std::to_string(getpid());
#endif
}

double MB(size_t bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

#ifdef QUILL_BENCH_EXPAT
// What every reader of the elements would do at least: look at each
// attribute.
void XMLCALL CountStart(void* data, const XML_Char*, const XML_Char** attributes)
{
    size_t* count = static_cast<size_t*>(data);
    for (const XML_Char** a = attributes; *a; a += 2)
        ++*count;
}

void XMLCALL CountText(void* data, const XML_Char*, int length)
{
    *static_cast<size_t*>(data) += size_t(length);
}

// The documents are EUC-KR without a declaration; read as Latin-1 every
// byte is a character, as it is to the RDF reader.
double ExpatMBs(const std::string& text)
{
    XML_Parser parser = XML_ParserCreate("ISO-8859-1");
    size_t count = 0;
    XML_SetUserData(parser, &count);
    XML_SetStartElementHandler(parser, CountStart);
    XML_SetCharacterDataHandler(parser, CountText);
    auto start = std::chrono::steady_clock::now();
    XML_Status status = XML_Parse(parser, text.data(), int(text.size()), 1);
    double seconds = Seconds(start);
    if (status != XML_STATUS_OK)
        fprintf(stderr, "expat: %s at line %lu\n", XML_ErrorString(XML_GetErrorCode(parser)),
                XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return status == XML_STATUS_OK && count ? MB(text.size()) / seconds : 0;
}
#endif

struct Figures {
    double ReadMBs = 0;
    double RereadMBs = 0;
    double ExpatMBs = 0;
    double WriteMBs = 0;
    double StoreBytesPerRecord = 0;
    double DocumentBytesPerRecord = 0;
    size_t Records = 0;
    // New pages for the store's heap growth, best of the rounds.
    double FreshPagesMs = 0;
    // Of the fastest first read: pages it added to the process's, and
    // faults (natively).
    double ReadNewPages = 0;
    double ReadFaults = 0;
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
    remove(path.c_str());
    return size;
}

size_t CountRecords(RDF_Resource list)
{
    size_t records = 0;
    RDF_Cursor c = RDF_GetChildren(list);
    while (RDF_Resource child = RDF_Next(c))
        records += RDF_IsContainer(child) ? RDF_CountChildren(child) : 1;
    RDF_DisposeCursor(c);
    return records;
}

struct Document {
    const char* Name;
    // Text of a round; each round names resources of its own.
    std::string (*Text)(int records, int round);
    std::string (*Base)(int round);
    // The list whose records are counted; null for the reply's result list.
    const char* ListId;
    unsigned WriteFlags;
    const char* WriteType;
};

std::string MessageText(int records, int)
{
    return RDF_BenchMessageStore(records);
}

std::string MessageBase(int round)
{
    return "http://bench.test/" + std::to_string(round) + "/messages.rcv";
}

std::string BuddyText(int records, int round)
{
    return RDF_BenchBuddyList(records, kGroups, ("r" + std::to_string(round) + ".quill.test").c_str());
}

std::string BuddyBase(int round)
{
    return "file:///bench/" + std::to_string(round) + "/buddies.rdf";
}

// Best of the rounds: each round reads a document of new resources, then
// reads it again over the same URL.
Figures Measure(const Document& doc, int records, int rounds)
{
    Figures f;
    for (int round = 0; round < rounds; ++round) {
        std::string text = doc.Text(records, round);
        std::string base = doc.Base(round);
        double before = round == 0 ? HeapInUse() : 0;
        ForgetFreedMemory();
        const double pagesBefore = ResidentPages();
        const double faultsBefore = Faults();
        auto start = std::chrono::steady_clock::now();
        RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        double seconds = Seconds(start);
        if (MB(text.size()) / seconds > f.ReadMBs) {
            f.ReadNewPages = ResidentPages() - pagesBefore;
            f.ReadFaults = Faults() - faultsBefore;
        }
        RDF_Resource list = doc.ListId ? RDF_FindResource(doc.ListId) : RDF_GetResultList(reply);
        if (round == 0) {
            f.Records = CountRecords(list);
            double records = f.Records ? double(f.Records) : 1.0;
            f.StoreBytesPerRecord = (HeapInUse() - before) / records;
            f.DocumentBytesPerRecord = double(text.size()) / records;
        }
        f.ReadMBs = std::max(f.ReadMBs, MB(text.size()) / seconds);

        start = std::chrono::steady_clock::now();
        RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        f.RereadMBs = std::max(f.RereadMBs, MB(text.size()) / Seconds(start));

        start = std::chrono::steady_clock::now();
        size_t written = WriteBack(list, doc.WriteFlags, doc.WriteType, TempPath("rdf_parse_bench.out"));
        f.WriteMBs = std::max(f.WriteMBs, MB(written) / Seconds(start));
#ifdef QUILL_BENCH_EXPAT
        ForgetFreedMemory();
        f.ExpatMBs = std::max(f.ExpatMBs, ExpatMBs(text));
#endif
    }
    const double grown = f.StoreBytesPerRecord * double(f.Records);
    for (int round = 0; round < rounds && grown > 0; ++round) {
        const double ms = FreshPagesSeconds(size_t(grown)) * 1000.0;
        f.FreshPagesMs = round == 0 ? ms : std::min(f.FreshPagesMs, ms);
    }
    return f;
}

// Figures of a native run, by key, as --save writes them.
std::map<std::string, double> LoadFigures(const char* path)
{
    std::map<std::string, double> figures;
    FILE* file = fopen(path, "r");
    if (!file)
        return figures;
    char key[64];
    double value;
    while (fscanf(file, "%63s %lf", key, &value) == 2)
        figures[key] = value;
    fclose(file);
    return figures;
}

void PrintRate(const char* what, double mbs, const char* against, double other)
{
    printf("  %-26s %8.1f MB/s", what, mbs);
    if (other > 0)
        printf("   %5.2fx %s (%.1f MB/s)", mbs / other, against, other);
    printf("\n");
}

void Print(const Document& doc, const Figures& f, std::map<std::string, double>& native, FILE* save)
{
    printf("%s: %.2f MB, %zu records\n", doc.Name, f.DocumentBytesPerRecord * double(f.Records) / (1024.0 * 1024.0),
           f.Records);
    std::string key = doc.Name;
    for (char& c : key)
        c = c == ' ' ? '_' : c;
    bool wine = !native.empty();
    const char* against = wine ? "native" : "expat";
    PrintRate("first read", f.ReadMBs, against, wine ? native[key + ".read"] : f.ExpatMBs);
    PrintRate("read again, same URL", f.RereadMBs, against, wine ? native[key + ".reread"] : f.ExpatMBs);
    if (!wine && f.ExpatMBs > 0)
        PrintRate("expat, same bytes", f.ExpatMBs, "", 0);
    PrintRate("written back", f.WriteMBs, against, wine ? native[key + ".write"] : 0);
    printf("  store heap per record      %8.0f bytes   %5.2fx the document's %.0f bytes per record\n",
           f.StoreBytesPerRecord, f.StoreBytesPerRecord / f.DocumentBytesPerRecord, f.DocumentBytesPerRecord);
    const double readMs = f.ReadMBs > 0 ? 1000.0 * MB(size_t(f.DocumentBytesPerRecord * double(f.Records))) / f.ReadMBs : 0;
    printf("  new pages for that heap    %8.1f ms     the first read took %.1f ms", f.FreshPagesMs, readMs);
    if (wine)
        printf(" (native: new pages %.1f ms, first read %.1f ms)", native[key + ".fresh"], native[key + ".readms"]);
    printf("\n  that first read touched    %8.0f new pages", f.ReadNewPages);
    if (!wine)
        printf(", %.0f faults (pages made present count too)", f.ReadFaults);
    else
        printf(" (native: %.0f new pages, %.0f faults)", native[key + ".pages"], native[key + ".faults"]);
    printf("; the store took %.0f pages\n", f.StoreBytesPerRecord * double(f.Records) / 4096.0);
    if (save) {
        fprintf(save, "%s.read %f\n%s.reread %f\n%s.write %f\n%s.fresh %f\n%s.readms %f\n%s.pages %f\n%s.faults %f\n",
                key.c_str(), f.ReadMBs, key.c_str(), f.RereadMBs, key.c_str(), f.WriteMBs, key.c_str(), f.FreshPagesMs,
                key.c_str(), readMs, key.c_str(), f.ReadNewPages, key.c_str(), f.ReadFaults);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int records = 5000;
    int rounds = 5;
    const char* savePath = nullptr;
    const char* nativePath = nullptr;
    const char* writeDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--records") == 0)
            records = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--rounds") == 0)
            rounds = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--save") == 0)
            savePath = argv[i + 1];
        else if (strcmp(argv[i], "--native") == 0)
            nativePath = argv[i + 1];
        else if (strcmp(argv[i], "--write") == 0)
            writeDir = argv[i + 1];
        else
            records = 0;
    }
    if (argc % 2 == 0 || records <= 0 || rounds <= 0) {
        fprintf(stderr, "usage: rdf_parse_bench [--records N] [--rounds N] [--save FILE] [--native FILE] "
                        "[--write DIR]\n");
        return 2;
    }
    if (writeDir && (!SaveFile(std::string(writeDir) + "/messages.rcv", RDF_BenchMessageStore(records))
                     || !SaveFile(std::string(writeDir) + "/buddies.rdf", BuddyText(records, 0)))) {
        fprintf(stderr, "cannot write into %s\n", writeDir);
        return 1;
    }
    std::map<std::string, double> native;
    if (nativePath) {
        native = LoadFigures(nativePath);
        if (native.empty()) {
            fprintf(stderr, "no figures in %s\n", nativePath);
            return 1;
        }
    }
    FILE* save = savePath ? fopen(savePath, "w") : nullptr;
    if (savePath && !save) {
        fprintf(stderr, "cannot write %s\n", savePath);
        return 1;
    }

    const Document documents[] = {
        {"message store", MessageText, MessageBase, nullptr, 0, nullptr},
        {"buddy list", BuddyText, BuddyBase, "QP:PBuddyList", 0x33A, "PBuddy"},
    };
    RDFLib_Initialize();
    printf("best of %d rounds; each first read and expat's start with freed memory given back to the system\n"
           "(glibc keeps it, Wine's heap gives large blocks back), as in a process reading its first document\n",
           rounds);
    bool complete = true;
    for (const Document& doc : documents) {
        Figures f = Measure(doc, records, rounds);
        Print(doc, f, native, save);
        complete = complete && f.Records == size_t(records);
    }
    RDFLib_Shutdown();
    if (save)
        fclose(save);
    return complete ? 0 : 1;
}
