// Chat images in real windows: pictures in a rich edit that leave the
// clipboard alone, and the panel's group tree and picture list.
#include "ChatImageCatalog.h"
#include "ChatImagePanel.h"
#include "ChatImageText.h"
#include "DriverList.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <richole.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A 24-bit bitmap file of one colour.
std::string BitmapFile(int width, int height)
{
    const int stride = (width * 3 + 3) & ~3;
    const uint32_t pixels = static_cast<uint32_t>(stride * height);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixels;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    bytes.append(pixels, '\x40');
    return bytes;
}

class ChatImageWindowsTest : public ::testing::Test {
protected:
    // The pictures start COM on this thread; it ends with the tests.
    static void TearDownTestSuite() { OleUninitialize(); }

    void SetUp() override
    {
        LoadLibraryA("riched20.dll");
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        m_Folder = new CTempProgramFolder();
        CreateDirectoryA(m_Folder->File("Image").c_str(), nullptr);
        Test_WriteFile(m_Folder->File("Image\\chatimg.cid"),
                       "#00\tNIMB_CHAT_IMG_DEF\n#01\tFaces\tfaces.bmp\n#99\tsmile\tsmile.bmp\n#99\twink\twink.bmp\n"
                       "#02\tSad\tsad.bmp\n#99\tcry\tcry.bmp\n#02\tSadder\tsadder.bmp\n#99\tsob\tsob.bmp\n"
                       "#99\tgone\tmissing.bmp\n#00\tEND_CHAT_IMG_DEF\n");
        for (const char* name : {"smile.bmp", "wink.bmp", "cry.bmp", "sob.bmp"})
            Test_WriteFile(m_Folder->File(std::string("Image\\") + name), BitmapFile(19, 19));
        Msg_LoadChatImageCatalog();
    }
    void TearDown() override
    {
        ChatImg_ClearCatalog();
        delete m_Folder;
    }

    static int ObjectCount(HWND richEdit)
    {
        IRichEditOle* richOle = nullptr;
        SendMessageA(richEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&richOle));
        if (!richOle)
            return -1;
        const int count = richOle->GetObjectCount();
        richOle->Release();
        return count;
    }
    static std::string Text(HWND richEdit)
    {
        char text[512] = "";
        GETTEXTEX request = {sizeof text, GT_DEFAULT, CP_ACP, nullptr, nullptr};
        SendMessageA(richEdit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(text));
        return text;
    }
    CTempProgramFolder* m_Folder = nullptr;
};

TEST_F(ChatImageWindowsTest, TagsBecomePicturesAndTheClipboardStaysTheUsers)
{
    HWND richEdit = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr, nullptr,
                                    nullptr, nullptr);
    ASSERT_TRUE(richEdit);
    // Taking the clipboard over for a picture makes the taker its owner
    // and moves its sequence; other programs may use it meanwhile, so the
    // owner tells.
    HWND ownerBefore = GetClipboardOwner();
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = CFE_BOLD;
    ChatImg_InsertTextWithImages(richEdit, "a <smile> b <frown> <gone> c <wink>", nullptr, &format);
    EXPECT_EQ(2, ObjectCount(richEdit)) << "smile and wink; the missing picture stays a tag";
    const std::string text = Text(richEdit);
    // Each picture is one character of the text.
    for (const char* run : {"a ", " b <frown> <gone> c "})
        EXPECT_NE(std::string::npos, text.find(run)) << run << " in " << text;
    EXPECT_LT(text.find(" b "), text.find(" c ")) << "chunks keep their order: " << text;
    EXPECT_NE(richEdit, GetClipboardOwner()) << "the picture never went through the clipboard";
    EXPECT_NE(richEdit, ownerBefore);

    ChatImg_ClearCatalog();
    SetWindowTextA(richEdit, "");
    ChatImg_InsertTextWithImages(richEdit, "<smile>", nullptr, nullptr);
    EXPECT_EQ(0, ObjectCount(richEdit)) << "no catalogue, no pictures";
    EXPECT_EQ("<smile>", Text(richEdit));
    DestroyWindow(richEdit);
}

std::string TreeText(HWND tree, HTREEITEM item)
{
    std::string text;
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        char name[64] = "";
        TVITEMA data{};
        data.mask = TVIF_TEXT;
        data.hItem = item;
        data.pszText = name;
        data.cchTextMax = sizeof name;
        TreeView_GetItem(tree, &data);
        text += name;
        if (HTREEITEM child = TreeView_GetChild(tree, item))
            text += "(" + TreeText(tree, child) + ")";
        text += " ";
    }
    return text;
}

TEST_F(ChatImageWindowsTest, PanelShowsGroupsAsATreeAndAGroupsPictures)
{
    HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD, 0, 0, 100, 100, owner, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_ICON, 0, 0, 200, 100, owner, nullptr, nullptr,
                                nullptr);
    ChatImg_FillGroupTree(tree);
    EXPECT_EQ("Faces(Sad(Sadder ) ) ", TreeText(tree, TreeView_GetRoot(tree)))
        << "a sub-group after a sub-group is its child";

    const struct {
        const char* group;
        std::vector<std::string> names;
        int pictures;  // a missing file has none
    } cases[] = {
        {nullptr, {"smile", "wink"}, 2},
        {"Sadder", {"sob", "gone"}, 1},
        {"Nothing", {}, 0},
    };
    for (const auto& c : cases) {
        ChatImg_FillImageList(list, c.group);
        std::vector<std::vector<std::string>> rows;
        EXPECT_EQ(1, Drive_ReadList(list, 1, &rows));
        std::vector<std::string> names;
        for (const auto& row : rows)
            names.push_back(row[0]);
        EXPECT_EQ(c.names, names) << (c.group ? c.group : "(first group)");
        HIMAGELIST images = ListView_GetImageList(list, LVSIL_NORMAL);
        int width = 0, height = 0;
        ImageList_GetIconSize(images, &width, &height);
        EXPECT_EQ(32, width);
        EXPECT_EQ(c.pictures, ImageList_GetImageCount(images)) << (c.group ? c.group : "(first group)");
    }
    DestroyWindow(owner);
}

}  // namespace
