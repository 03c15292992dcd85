// The program's database, fresh per test. Resources outlive a shutdown, so
// every test reads under base URLs of its own.
#pragma once

#include "RdfParse.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <windows.h>

#include <string>

class RdfDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RDFLib_Initialize();
        ASSERT_NE(nullptr, RDFLib_GetDB());
    }

    void TearDown() override { RDFLib_Shutdown(); }

    static RDF_Resource Make(const std::string& base, const std::string& text)
    {
        return RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
    }

    static RDF_Resource Find(const std::string& id) { return RDF_FindResource(id.c_str()); }

    static std::string Prop(RDF_Resource r, const char* name)
    {
        const char* value = RDF_GetProperty(r, name);
        return value ? value : "(none)";
    }

    // Ids of the children, joined by blanks.
    static std::string Children(RDF_Resource container)
    {
        std::string ids;
        RDF_Cursor c = RDF_GetChildren(container);
        while (RDF_Resource child = RDF_Next(c))
            ids += std::string(ids.empty() ? "" : " ") + RDF_GetResourceId(child);
        RDF_DisposeCursor(c);
        return ids;
    }

    static std::string ResultIds(RDF_Resource reply)
    {
        return Children(RDF_GetResultList(reply));
    }

    // What a writer puts into a file.
    template <typename Write>
    static std::string Written(Write write)
    {
        // Not tmpfile(): the C library puts it in the drive's root, which a
        // build machine may not let us write, and parallel tests share it.
        char folder[MAX_PATH] = "";
        char path[MAX_PATH] = "";
        FILE* file = nullptr;
        if (GetTempPathA(MAX_PATH, folder) && GetTempFileNameA(folder, "rdw", 0, path))
            file = fopen(path, "w+b");
        if (!file) {
            ADD_FAILURE() << "no temporary file";
            return "";
        }
        write(file);
        std::string text;
        long size = ftell(file);
        rewind(file);
        text.resize(size > 0 ? static_cast<size_t>(size) : 0);
        if (!text.empty() && fread(&text[0], 1, text.size(), file) != text.size())
            ADD_FAILURE() << "short read";
        fclose(file);
        DeleteFileA(path);
        return text;
    }

    static std::string Document(const std::string& items)
    {
        return "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + items + "\n</Topic>\n</RDF:RDF>\n";
    }
};
