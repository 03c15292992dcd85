// The whiteboard of a room on a chat server: what arrives, the host's copy
// for a newcomer, and what the canvas sends.
#include "ChatRoom.h"

#include "BoardFiles.h"
#include "BoardWire.h"
#include "RoomProtoIds.h"

#include <algorithm>
#include <cstring>

namespace {

const int CanvasId = 52010;

int VerticalDpi(HWND window)
{
    HDC dc = GetDC(window);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc)
        ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

void CChatRoom::SendBoard(std::unique_ptr<CPPCPParser> message)
{
    // A member-hosted room keeps its whiteboard to each member.
    if (IsServerHosted())
        SendServer(std::move(message), IDS_ROOM_SEND_FAILED);
}

void CChatRoom::AddBoardPages(int count)
{
    for (int i = 0; i < count && m_Board->AddPage(" ", false); ++i)
        SendMessageA(m_Window, WM_COMMAND, WB_CMD_PAGE_ADDED, m_Board->PageCount());
    m_Board->SetCurrentPage(1);
}

void CChatRoom::SendBoardTo(const std::string& userId)
{
    std::vector<std::unique_ptr<CPPCPParser>> messages =
        WBW_Transfer(*m_Board, ServerValues(), userId, VerticalDpi(m_Window));
    if (messages.empty()) {
        Report(IDS_ROOM_SEND_FAILED);
        return;
    }
    for (std::unique_ptr<CPPCPParser>& message : messages) {
        if (!SendServer(std::move(message), IDS_ROOM_SEND_FAILED))
            return;
    }
}

void CChatRoom::OnBoardMessage(const CPPCPParser& parser)
{
    WbIncoming in;
    WbEffect effect;
    if (!WBW_Read(parser, m_UserId, VerticalDpi(m_Window), &in) || !WBW_Apply(m_Board.get(), in, &effect))
        return;
    if (effect.PagesAdded)
        SendMessageA(m_Window, WM_COMMAND, WB_CMD_PAGE_ADDED, m_Board->PageCount());
    HWND canvas = GetDlgItem(m_Window, CanvasId);
    if (effect.Repaint && canvas)
        InvalidateRect(canvas, nullptr, FALSE);
    if (!effect.Download)
        return;
    WbDownload record{};
    std::string path;
    if (!WBF_BackgroundPath(in.Url, &path) || in.Url.size() >= sizeof record.Url ||
        path.size() >= sizeof record.Path) {
        m_Board->Page(effect.Page)->BackState = -1;
        return;
    }
    record.Room = m_Window;
    record.Command = WB_MSG_BACKGROUND;
    memcpy(record.Url, in.Url.c_str(), in.Url.size() + 1);
    memcpy(record.Path, path.c_str(), path.size() + 1);
    if (std::find(m_BoardFiles.begin(), m_BoardFiles.end(), path) == m_BoardFiles.end())
        m_BoardFiles.push_back(path);
    // Sent rather than posted: the record lives on this stack, and the owner
    // copies it before it starts the download.
    SendMessageA(m_Owner, WM_COMMAND, WB_OWNER_DOWNLOAD, reinterpret_cast<LPARAM>(&record));
}
