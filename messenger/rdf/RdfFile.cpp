// Files: reading an RDF file into a store, and writing a container tree as
// a Netscape bookmark file through NSPR.
#include "RdfParse.h"
#include "RdfWalk.h"
#include "rdfbookmarks.h"
#include "rdflib.h"

#include <prio.h>
#include <prprf.h>
#include <stdio.h>
#include <string.h>

namespace {

const char* const kNoFolderSchemes[] = {"ftp:", "file:", "IMAP:", "nes:", "mail:", "cache:", "ldap:"};

// The path of a file URL: without "file://" and the character after it,
// "mailbox:/" or "IMAP:/".
const char* FilePath(const char* url)
{
    if (startsWith("file://", url))
        return url[7] ? url + 8 : url + 7;
    if (startsWith("mailbox:/", url))
        return url + 9;
    if (startsWith("IMAP:/", url))
        return url + 6;
    return url;
}

// Takes the line PR_smprintf made; a line it could not make is skipped.
void WriteLine(PRFileDesc* file, char* line)
{
    if (!line)
        return;
    PR_Write(file, line, static_cast<PRInt32>(strlen(line)));
    PR_smprintf_free(line);
}

std::string LeadingDigits(const char* id)
{
    size_t n = 0;
    while (id[n] >= '0' && id[n] <= '9')
        ++n;
    return std::string(id, n);
}

bool IsFolder(RDF_Resource r)
{
    if (!RDF_IsContainer(r))
        return false;
    for (const char* scheme : kNoFolderSchemes)
        if (startsWith(scheme, r->Id))
            return false;
    return true;
}

void WriteChildren(RDF_DB db, PRFileDesc* file, RDF_Resource r, CWalkPath* path)
{
    std::string indent(path->Depth() * 4, ' ');
    const char* pad = indent.c_str();
    RDF_Cursor c = RDF_GetSources(db, r, RDF_GetCoreProperty(RDF_CORE_PARENT), RDF_RESOURCE_TYPE, 1);
    while (RDF_Resource child = static_cast<RDF_Resource>(RDF_NextValue(c))) {
        const char* name = RDF_GetResourceName(db, child);
        if (IsFolder(child)) {
            // A folder already being written (a loop) is left out.
            if (!path->Enter(child))
                continue;
            WriteLine(file, PR_smprintf("%s<DT><H3 ADD_DATE=\"%s\">%s</H3>\n", pad,
                                        LeadingDigits(child->Id).c_str(), name));
            WriteLine(file, PR_smprintf("%s<DL><p>\n", pad));
            WriteChildren(db, file, child, path);
            path->Leave();
            WriteLine(file, PR_smprintf("%s</DL><p>\n", pad));
        } else if (RDF_IsSeparator(child->Id)) {
            WriteLine(file, PR_smprintf("%s<HR>\n", pad));
        } else {
            // The dates and the description come from vocabulary entries
            // that stay empty in this program, which read as the id.
            WriteLine(file, PR_smprintf("%s<DT><A HREF=\"%s\" ADD_DATE=\"%s\" LAST_VISIT=\"%s\" "
                                        "LAST_MODIFIED=\"%s\">%s</A>\n",
                                        pad, child->Id, LeadingDigits(child->Id).c_str(), child->Id,
                                        child->Id, name));
            WriteLine(file, PR_smprintf("<DD>%s\n", child->Id));
        }
    }
    RDF_DisposeCursor(c);
}

} // namespace

// NSPR for Windows NT runs its own threads as fibers, which fault under
// Wine as soon as NSPR starts. The program asks for native threads through
// this export of the executable, which NSPR reads when it starts. Even so
// its overlapped file reads may report "pending" under Wine, so files are
// read with the C library.
#ifdef _WIN32
extern "C" __declspec(dllexport) PRBool nspr_native_threads_only;
PRBool nspr_native_threads_only = PR_TRUE;
#endif

bool RDF_ReadFile(const char* path, std::string* content)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return false;
    content->clear();
    char block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof(block), file)) > 0)
        content->append(block, got);
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

void RDF_LoadFileInto(RDF_ParseContext* ctx)
{
    std::string content;
    if (ctx && RDF_ReadFile(FilePath(ctx->BaseUrl.c_str()), &content))
        RDF_ParseXml(ctx, content.data(), static_cast<ptrdiff_t>(content.size()));
}

void HT_WriteOutAsBookmarks(RDF_DB db, PRFileDesc* file, RDF_Resource root)
{
    if (!db || !file || !root)
        return;
    const char* title = RDF_GetResourceName(db, root);
    WriteLine(file, PR_smprintf("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"));
    WriteLine(file, PR_smprintf("<!-- This is an automatically generated file.\n"));
    WriteLine(file, PR_smprintf("It will be read and overwritten.\n"));
    WriteLine(file, PR_smprintf("Do Not Edit! -->\n"));
    WriteLine(file, PR_smprintf("<TITLE>%s</TITLE>\n", title));
    WriteLine(file, PR_smprintf("<H1>%s</H1>\n<DL><p>\n", title));
    CWalkPath path;
    path.Enter(root);
    WriteChildren(db, file, root, &path);
    WriteLine(file, PR_smprintf("</DL>\n"));
}
