// The one database of the run and the making of reply resources.
#include "RdfParse.h"
#include "rdflib.h"

#include "LogSink.h"
#include "LogText.h"

#include <string.h>

namespace {

RDF_DB g_Db;

bool IsXml(const char* text, size_t length)
{
    const char* tag = static_cast<const char*>(memchr(text, '<', length));
    while (tag && tag + 1 < text + length && tag[1] == '!')
        tag = static_cast<const char*>(memchr(tag + 1, '<', length - (tag + 1 - text)));
    return tag && (startsWith("<RDF>", tag) || startsWith("<XML", tag) || startsWith("<RDF:RDF>", tag));
}

ptrdiff_t Parse(RDF_ParseContext* ctx, bool xml, const char* text, size_t length)
{
    return xml ? RDF_ParseXml(ctx, text, static_cast<ptrdiff_t>(length))
               : RDF_ParseLinks(ctx, text, static_cast<ptrdiff_t>(length));
}

// A first walk that only checks, so a refused text leaves the store as it
// was. A plain reading refuses nothing but an overlong token, which only a
// long enough stretch without '>' can hold: most texts need no walk.
bool Acceptable(const char* baseUrl, bool xml, const char* text, size_t length, unsigned mode)
{
    if (!(mode & RDF_READ_RESTRICTED) && !RDF_MayHoldLongToken(text, length))
        return true;
    RDF_ParseContext* ctx = RDF_NewParseContext(nullptr, baseUrl, nullptr, mode | RDF_READ_CHECK_ONLY);
    if (!ctx)
        return false;
    ptrdiff_t read = Parse(ctx, xml, text, length);
    RDF_FreeParseContext(ctx);
    if (read < 0)
        LogSink_Printf("RDF_MakeResource refuses [%s]: %d\n", Log_ScrubUrl(baseUrl).c_str(), static_cast<int>(read));
    return read >= 0;
}

RDF_Resource MakeResource(const char* baseUrl, const char* text, ptrdiff_t length, unsigned mode)
{
    if (!baseUrl || !*baseUrl || !text || !*text || length <= 0)
        return nullptr;
    LogSink_Printf("RDF_MakeResource starts [%s]\n", Log_ScrubUrl(baseUrl).c_str());
    // Sixteen bytes at a time: the C library's strnlen walks a byte at a
    // time under Wine, a millisecond over a message store.
    size_t size = static_cast<size_t>(RDF_FindEither(text, text + length, '\0', '\0') - text);
    if (startsWith("<&e", text)) {
        std::string plain(size + 1, '\0');
        std::string body(text, size);
        RDF_Resource root = nullptr;
        if (RDF_DecipherValue(&plain[0], body.c_str(), size))
            root = MakeResource(baseUrl, plain.c_str(), static_cast<ptrdiff_t>(strlen(plain.c_str())), mode);
        LogSink_Printf("RDF_MakeResource ends\n");
        return root;
    }
    bool xml = IsXml(text, size);
    if ((!xml && (mode & RDF_READ_RESTRICTED)) || !Acceptable(baseUrl, xml, text, size, mode)) {
        LogSink_Printf("RDF_MakeResource ends\n");
        return nullptr;
    }
    std::string rootId = std::string(baseUrl) + '#' + RDF_ROOT_NAME;
    if (RDF_Resource old = RDF_GetResource(nullptr, rootId.c_str(), 0))
        RDF_RemoveChildren(old);
    RDF_Resource root = RDF_GetResource(g_Db, rootId.c_str(), 1);
    RDF_ParseContext* ctx = root ? RDF_NewParseContext(RDF_GetRemoteStore(), baseUrl, root, mode) : nullptr;
    if (!ctx)
        return nullptr;
    root->Type = 0;
    Parse(ctx, xml, text, size);
    RDF_FreeParseContext(ctx);
    LogSink_Printf(xml ? "RDF_MakeResource ends\n" : "RDF_MakeResource ends\n\n");
    return root;
}

} // namespace

extern "C" {

int RDFLib_Initialize(void)
{
    RDF_Init();
    const char* urls[] = {RDF_REMOTE_STORE_URL, nullptr};
    g_Db = RDF_GetDB(urls);
    return 1;
}

int RDFLib_Shutdown(void)
{
    RDF_Shutdown();
    g_Db = nullptr;
    return 1;
}

RDF_DB RDFLib_GetDB(void)
{
    return g_Db;
}

RDF_Resource RDF_MakeResource(const char* baseUrl, const char* text, ptrdiff_t length)
{
    return MakeResource(baseUrl, text, length, RDF_READ_NORMAL);
}

RDF_Resource RDF_MakeReplyResource(const char* baseUrl, const char* text, ptrdiff_t length)
{
    return MakeResource(baseUrl, text, length, RDF_READ_NORMAL | RDF_READ_REPLACE);
}

RDF_Resource RDF_MakePeerResource(const char* baseUrl, const char* text, ptrdiff_t length)
{
    return MakeResource(baseUrl, text, length, RDF_READ_RESTRICTED);
}

RDF_Resource RDF_LoadFile(const char* path, const char* baseUrl)
{
    std::string content;
    if (!path || !RDF_ReadFile(path, &content))
        return nullptr;
    return RDF_MakeResource(baseUrl, content.c_str(), static_cast<ptrdiff_t>(content.size()));
}

} // extern "C"
