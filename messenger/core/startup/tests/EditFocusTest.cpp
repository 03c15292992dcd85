// Which focus windows take keys before the main window's accelerators.
#include "StartUp.h"

#include <gtest/gtest.h>

#include <richedit.h>

namespace {

TEST(EditFocus, EditableControlsOnly)
{
    LoadLibraryA("RICHED20.DLL");
    HWND parent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, parent);
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        int editable;
    } cases[] = {
        {"edit", "Edit", 0, 1},
        {"read-only edit", "EDIT", ES_READONLY, 0},
        {"disabled edit", "edit", WS_DISABLED, 0},
        {"rich edit 2", "RichEdit20A", 0, 1},
        {"read-only rich edit 2", "RichEdit20A", ES_READONLY, 0},
        {"button", "BUTTON", 0, 0},
        {"list box", "LISTBOX", 0, 0},
    };
    for (const Case& c : cases) {
        HWND control = CreateWindowA(c.className, "", WS_CHILD | c.style, 0, 0, 50, 20, parent, nullptr, nullptr,
                                     nullptr);
        ASSERT_NE(nullptr, control) << c.name;
        EXPECT_EQ(c.editable, Main_IsEditableFocus(control)) << c.name;
        DestroyWindow(control);
    }
    EXPECT_EQ(0, Main_IsEditableFocus(nullptr)) << "no focus window";
    DestroyWindow(parent);
}

} // namespace
