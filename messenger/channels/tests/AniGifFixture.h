// A shown parent window in a program folder of its own, the RDF store, and
// small GIF files for the animated image window's tests.
#pragma once

#include "AniGifWnd.h"
#include "GifBuilder.h"
#include "MainState.h"
#include "TempProgramFolder.h"
#include "rdflib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AniGifTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RDFLib_Initialize());
        m_Parent = CreateWindowExA(0, "STATIC", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_Parent);
        Main_SetWindow(m_Parent);
        Drain();
    }

    void TearDown() override
    {
        AniGif_DestroyAll();
        Main_SetWindow(nullptr);
        DestroyWindow(m_Parent);
        RDFLib_Shutdown();
    }

    // The commands the parent was posted since the last call, in order.
    std::vector<std::pair<UINT, LPARAM>> Drain()
    {
        std::vector<std::pair<UINT, LPARAM>> commands;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.hwnd == m_Parent && message.message == WM_COMMAND)
                commands.emplace_back(LOWORD(message.wParam), message.lParam);
            else
                DispatchMessageA(&message);
        }
        return commands;
    }

    // Frames of width x height, each with the given delay.
    std::string WriteGif(const std::string& name, int frames, uint16_t delay, uint16_t width = 6,
                         uint16_t height = 4)
    {
        CGifBuilder gif;
        gif.Screen(width, height);
        const std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 1);
        for (int i = 0; i < frames; ++i)
            gif.Control(0, delay, 0).Image(0, 0, width, height, pixels);
        gif.Trailer();
        const std::string path = m_Folder.File(name);
        Test_WriteFile(path, std::string(gif.Data.begin(), gif.Data.end()));
        return path;
    }

    RDF_Resource List(const std::string& base, const std::string& children, const std::string& listAttributes = "")
    {
        const std::string text =
            "<RDF:RDF><Topic id=\"ResultList\" " + listAttributes + ">" + children + "</Topic></RDF:RDF>";
        RDF_Resource reply = RDF_MakeResource(base.c_str(), text.c_str(), static_cast<ptrdiff_t>(text.size()));
        return reply ? RDF_GetResultList(reply) : nullptr;
    }

    // n text slides "<prefix>0" ... with their ids as titles.
    static std::string TextSlides(const std::string& prefix, int n)
    {
        std::string children;
        for (int i = 0; i < n; ++i)
            children += "<child href=\"" + prefix + std::to_string(i) + "\" Title=\"" + prefix + std::to_string(i) +
                        "\" />";
        return children;
    }

    static RDF_Resource Child(RDF_Resource list, int index)
    {
        RDF_Cursor children = RDF_GetChildren(list);
        RDF_Resource found = nullptr;
        for (int at = 0; children && at <= index; ++at)
            found = RDF_Next(children);
        if (children)
            RDF_DisposeCursor(children);
        return found;
    }

    static std::string Ids(RDF_Resource list)
    {
        std::string ids;
        RDF_Cursor children = RDF_GetChildren(list);
        while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
            const std::string id = RDF_GetResourceId(child);
            ids += (ids.empty() ? "" : " ") + id.substr(id.find_last_of("/#") + 1);
        }
        if (children)
            RDF_DisposeCursor(children);
        return ids;
    }

    CAniGifWnd* Make(int id, int autoSize = 0)
    {
        AniGif_CreateStruct record = {m_Parent, 10, 10, 120, 40, id, autoSize};
        HWND window = AniGif_CreateFromStruct(&record);
        return window ? AniGif_FromWindow(window) : nullptr;
    }

    CTempProgramFolder m_Folder;
    HWND m_Parent = nullptr;
};
