#include "MsgHistory.h"

#include "ChatChannel.h"

#include "ChatImageCatalog.h"
#include "ChatImageText.h"
#include "SpamReport.h"

#include "MsgConvIds.h"
#include "MsgCoreLink.h"
#include "MsgText.h"
#include "MsgOrder.h"
#include "RecordKinds.h"

#include "MsgRecord.h"
#include "Contact.h"
#include "ResString.h"
#include "SkinRes.h"
#include "rdflib.h"

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const LONG kAttachIndent = 200;
const LONG kBodyIndent = 400;
const int kDefaultPoints = 9;

CHARFORMAT2A DefaultFormat(COLORREF colour, bool bold)
{
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR | CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                    CFM_STRIKEOUT | CFM_LINK;
    format.dwEffects = bold ? CFE_BOLD : 0;
    format.crTextColor = colour;
    format.yHeight = kDefaultPoints * 20;
    format.bCharSet = DEFAULT_CHARSET;
    lstrcpynA(format.szFaceName, Util_GetResString(IDS_MSG_FONT_FACE, 0), LF_FACESIZE);
    return format;
}

// A body takes the sender's font from the record.
CHARFORMAT2A RecordFormat(RDF_Resource record, COLORREF colour)
{
    CHARFORMAT2A format = DefaultFormat(colour, false);
    format.dwEffects = static_cast<DWORD>(atoi(RDF_GetPropertyText(record, "FEffects"))) &
                       (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
    if (*RDF_GetPropertyText(record, "FColor"))
        format.crTextColor = static_cast<COLORREF>(atoi(RDF_GetPropertyText(record, "FColor")));
    const int points = *RDF_GetPropertyText(record, "FSize") ? atoi(RDF_GetPropertyText(record, "FSize")) : kDefaultPoints;
    format.yHeight = (points > 0 && points < 200 ? points : kDefaultPoints) * 20;
    if (*RDF_GetPropertyText(record, "FFace"))
        MsgText_Copy(format.szFaceName, LF_FACESIZE, RDF_GetPropertyText(record, "FFace"));
    return format;
}

// "Time" after its first '-': month, day and clock time.
const char* HeaderTime(RDF_Resource record)
{
    const char* time = RDF_GetPropertyText(record, "Time");
    const char* dash = strchr(time, '-');
    return dash ? dash + 1 : time;
}

std::string HeaderName(RDF_Resource record)
{
    const char* nick = RDF_GetPropertyText(record, "NickName");
    if (*nick)
        return nick;
    const char* id = *RDF_GetPropertyText(record, "Fromid") ? RDF_GetPropertyText(record, "Fromid") : RDF_GetPropertyText(record, "From");
    if (CContact* contact = Contact_FindById(id)) {
        const char* name = contact->GetNickName(0);
        if (name && *name)
            return name;
    }
    return id;
}

// The file name of an offered file's URL: the base64 after "/File/" in
// its path, decoded, without its folders.
std::string OfferedFileName(const char* url)
{
    const char* scheme = strstr(url, "://");
    const char* path = scheme ? strchr(scheme + 3, '/') : nullptr;
    if (!path || strncmp(path, "/File/", 6) != 0)
        return std::string();
    std::string decoded;
    if (!Msg_DecodeBase64(path + 6, &decoded))
        return std::string();
    return MsgText_FileName(decoded.c_str());
}

WNDPROC PreviousProc(HWND view)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(view, GWLP_USERDATA));
}

void SaveSelection(HWND view, const std::string& text)
{
    char path[MAX_PATH] = "";
    std::string filter = std::string(Util_GetResString(IDS_MSG_TEXT_FILES, 0)) + '\0' + "*.txt" + '\0' +
                         Util_GetResString(IDS_MSG_ALL_FILES, 0) + '\0' + "*.*" + '\0';
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetParent(view);
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrDefExt = "txt";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameA(&dialog))
        return;
    std::string lines = text;
    for (char& ch : lines)
        if (ch == '\r')
            ch = '\n';
    if (FILE* file = fopen(path, "w+")) {
        fwrite(lines.data(), 1, lines.size(), file);
        fclose(file);
    }
}

}  // namespace

CMsgHistory::CMsgHistory(HWND view) : m_View(view), m_InsertAt(0)
{
}

LONG CMsgHistory::GetTextLength() const
{
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    return static_cast<LONG>(SendMessageA(m_View, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

std::string CMsgHistory::GetSelectedText() const
{
    CHARRANGE range{};
    SendMessageA(m_View, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    if (range.cpMax <= range.cpMin)
        return std::string();
    // Up to two bytes a character in the ANSI code page.
    std::vector<char> text(static_cast<size_t>(range.cpMax - range.cpMin) * 2 + 2, '\0');
    SendMessageA(m_View, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

void CMsgHistory::SetIndent(LONG twips)
{
    PARAFORMAT2 paragraph{};
    paragraph.cbSize = sizeof paragraph;
    paragraph.dwMask = PFM_STARTINDENT;
    paragraph.dxStartIndent = twips;
    SendMessageA(m_View, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
}

LONG CMsgHistory::InsertFormatted(const char* text, const CHARFORMAT2A& format, bool link)
{
    CHARRANGE at = {m_InsertAt, m_InsertAt};
    SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    CHARFORMAT2A chunk = format;
    if (link)
        chunk.dwEffects |= CFE_LINK;
    SendMessageA(m_View, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&chunk));
    SendMessageA(m_View, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    CHARRANGE after{};
    SendMessageA(m_View, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&after));
    m_InsertAt = after.cpMax;
    return after.cpMax;
}

void CMsgHistory::InsertWithImages(const char* text, const CHARFORMAT2A& format)
{
    for (const ChatImgChunk& chunk : ChatImg_SplitTags(text)) {
        if (chunk.Image) {
            CHARRANGE at = {m_InsertAt, m_InsertAt};
            SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
            if (ChatImg_InsertImage(m_View, chunk.Text.c_str())) {
                ++m_InsertAt;
                continue;
            }
        }
        InsertFormatted((chunk.Image ? chunk.Tag : chunk.Text).c_str(), format, false);
    }
}

void CMsgHistory::InsertText(const char* text, bool)
{
    CHARRANGE at = {m_InsertAt, m_InsertAt};
    SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    SendMessageA(m_View, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    CHARRANGE after{};
    SendMessageA(m_View, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&after));
    m_InsertAt = after.cpMax;
}

void CMsgHistory::AddLink(LONG cpMin, LONG cpMax, int kind, RDF_Resource record, int index)
{
    m_Links.push_back({cpMin, cpMax, kind, record, index});
}

void CMsgHistory::AddAttachment(RDF_Resource record, CHARFORMAT2A format, bool)
{
    const char* attach = RDF_GetPropertyText(record, "Attach");
    switch (Msg_GetKind(record)) {
    case MSGKIND_MESSAGE: {
        // Only an http or https address a peer sent becomes a link, and only
        // up to where the address ends.
        const size_t linkLength = MsgText_WebLinkLength(attach);
        if (linkLength) {
            const std::string address(attach, linkLength);
            const LONG from = m_InsertAt;
            AddLink(from, InsertFormatted(address.c_str(), format, true), LINK_WEB, record, -1);
        }
        if (attach[linkLength])
            InsertFormatted(attach + linkLength, format, false);
        break;
    }
    case MSGKIND_INVITE:
    case MSGKIND_CHAT_REQUEST: {
        const bool invite = Msg_GetKind(record) == MSGKIND_INVITE;
        const bool used = strcmp(RDF_GetPropertyText(record, "Used"), "1") == 0;
        InsertFormatted(Util_GetResString(invite ? IDS_MSG_INVITE_BEFORE : IDS_MSG_CHAT_BEFORE, 0), format, false);
        const LONG from = m_InsertAt;
        const LONG to = InsertFormatted(Util_GetResString(invite ? IDS_MSG_INVITE_LINK : IDS_MSG_CHAT_LINK, 0),
                                        format, !used);
        if (!used)
            AddLink(from, to, invite ? LINK_INVITE : LINK_CHAT_REQUEST, record, -1);
        InsertFormatted(Util_GetResString(invite ? IDS_MSG_INVITE_AFTER : IDS_MSG_CHAT_AFTER, 0), format, false);
        break;
    }
    case MSGKIND_FILE: {
        const char* count = RDF_GetPropertyText(record, "MFCnt");
        if (!*count)
            break;
        InsertFormatted(Util_GetResString(IDS_MSG_FILES_HEAD, 0), format, false);
        InsertFormatted("\n", format, false);
        const int files = atoi(count);
        for (int i = 0; i < files; ++i) {
            char name[32], size[32];
            snprintf(name, sizeof name, "MFName%d", i);
            snprintf(size, sizeof size, "MFSize%d", i);
            const char* url = RDF_GetPropertyText(record, name);
            const char* bytes = RDF_GetPropertyText(record, size);
            const std::string file = *url && *bytes ? OfferedFileName(url) : std::string();
            if (file.empty())
                continue;
            const std::string line = file + "(" + bytes + ") ";
            InsertFormatted(line.c_str(), format, false);
            const LONG from = m_InsertAt;
            AddLink(from, InsertFormatted(Util_GetResString(IDS_MSG_FILE_LINK, 0), format, true), LINK_FILE, record,
                    i);
            InsertFormatted("\n", format, false);
        }
        break;
    }
    default:
        break;
    }
}

void CMsgHistory::AppendInRecordFont(const char* text, RDF_Resource record)
{
    if (!text)
        return;
    m_InsertAt = GetTextLength();
    CHARRANGE at = {m_InsertAt, m_InsertAt};
    SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    InsertWithImages(text, RecordFormat(record, 0));
    ScrollToEnd();
}

void CMsgHistory::AddChunk(const char* text, COLORREF colour, MsgChunkKind kind, bool atTop, RDF_Resource record)
{
    if (!text)
        return;
    const LONG before = GetTextLength();
    const size_t linksBefore = m_Links.size();
    m_InsertAt = atTop ? 0 : before;
    if (text[0] == '\n') {
        InsertText(text, atTop);
    } else {
        CHARFORMAT2A format = DefaultFormat(colour, kind == CHUNK_HEADER);
        CHARRANGE at = {m_InsertAt, m_InsertAt};
        SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
        SetIndent(0);
        if (kind == CHUNK_ATTACHMENT) {
            InsertFormatted("\n", format, false);
            SetIndent(kAttachIndent);
            AddAttachment(record, format, atTop);
        } else {
            InsertFormatted("\n", format, false);
            if (kind == CHUNK_BODY) {
                if (record)
                    format = RecordFormat(record, colour);
                SetIndent(kBodyIndent);
            }
            // Tags of chat images are a message body's only.
            if (kind == CHUNK_BODY)
                InsertWithImages(text, format);
            else
                InsertFormatted(text, format, false);
        }
    }
    CHARRANGE caret = {m_InsertAt, m_InsertAt};
    SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    if (atTop)
        ShiftLinks(GetTextLength() - before, linksBefore);
    ScrollToEnd();
}

void CMsgHistory::AddNotice(const char* text)
{
    AddChunk(text, kHistGreyColour, CHUNK_PLAIN, false, nullptr);
}

bool CMsgHistory::ShowRecord(RDF_Resource record, RDF_Resource opening, bool sent, bool atTop)
{
    const MsgKind kind = Msg_GetKind(record);
    if (kind == MSGKIND_OTHER)
        return false;
    // A record that ran through a chat channel takes its conversation there.
    if (strcmp(RDF_GetPropertyText(record, "IsChatMsg"), "1") == 0 && *RDF_GetPropertyText(record, "ChatServiceID") && *RDF_GetPropertyText(record, "ChatCategoryID")) {
        const CMsgChatChannel channel = {RDF_GetPropertyText(record, "ChatServiceID"), RDF_GetPropertyText(record, "ChatCategoryID"), nullptr, nullptr};
        SendMessageA(GetParent(m_View), WM_COMMAND, kMsgWndChatChannel, reinterpret_cast<LPARAM>(&channel));
    }
    const bool hasContent = *RDF_GetPropertyText(record, "Content") != '\0';
    const bool hasAttach = *RDF_GetPropertyText(record, "Attach") != '\0';
    if (!hasContent && (sent || (!hasAttach && kind != MSGKIND_CHAT_REQUEST)))
        return false;
    const std::string header = HeaderName(record) + " - " + HeaderTime(record) + "\t";
    const std::string body = Msg_DecodeContent(record, true);
    const COLORREF colour =
        record == opening ? kHistOpeningColour : (sent ? kHistSentColour : kHistReceivedColour);
    const bool extra = !sent && (hasAttach || kind == MSGKIND_CHAT_REQUEST);
    static const UINT kKindLines[] = {0, IDS_MSG_KIND_MESSAGE, IDS_MSG_KIND_INVITE, IDS_MSG_KIND_CHAT,
                                      IDS_MSG_KIND_FILE};
    struct Chunk {
        const char* text;
        COLORREF colour;
        MsgChunkKind kind;
        RDF_Resource record;
    };
    std::vector<Chunk> chunks;
    chunks.push_back({header.c_str(), colour, CHUNK_HEADER, nullptr});
    std::string kindLine;
    if (extra) {
        kindLine = Util_GetResString(kKindLines[kind], 0);
        chunks.push_back({kindLine.c_str(), kHistGreyColour, CHUNK_BODY, nullptr});
    }
    chunks.push_back({body.c_str(), colour, CHUNK_BODY, record});
    // A sent record whose delivery finally failed says so under its text.
    std::string failed;
    if (sent && strcmp(RDF_GetPropertyText(record, "MStatus"), kMsgSendFailedStatus) == 0) {
        failed = Util_GetResString(IDS_MSG_NOT_DELIVERED, 0);
        chunks.push_back({failed.c_str(), kHistGreyColour, CHUNK_BODY, nullptr});
    }
    if (extra)
        chunks.push_back({RDF_GetPropertyText(record, "Attach"), kHistGreyColour, CHUNK_ATTACHMENT, record});
    chunks.push_back({"\n", colour, CHUNK_PLAIN, nullptr});
    // At the top each chunk goes to position 0, so the last comes first.
    if (atTop) {
        for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk)
            AddChunk(chunk->text, chunk->colour, chunk->kind, true, chunk->record);
    } else {
        for (const Chunk& chunk : chunks)
            AddChunk(chunk.text, chunk.colour, chunk.kind, false, chunk.record);
    }
    return true;
}

int CMsgHistory::LoadBuddyHistory(RDF_Resource opening, const char* buddyId, RDF_Resource received,
                                  RDF_Resource sent)
{
    if (!buddyId || !*buddyId)
        return 0;
    RDF_Cursor receivedCursor = received ? RDF_GetChildren(received) : nullptr;
    RDF_Cursor sentCursor = sent ? RDF_GetChildren(sent) : nullptr;
    RDF_Resource nextReceived = MsgHist_NextOfBuddy(receivedCursor, buddyId, false);
    RDF_Resource nextSent = MsgHist_NextOfBuddy(sentCursor, buddyId, true);
    int shown = 0;
    while ((nextReceived || nextSent) && shown < kHistMaxRecords) {
        if (Msg_CompareTime(nextReceived, nextSent) > 0) {
            ShowRecord(nextReceived, opening, false, true);
            nextReceived = MsgHist_NextOfBuddy(receivedCursor, buddyId, false);
        } else {
            ShowRecord(nextSent, opening, true, true);
            nextSent = MsgHist_NextOfBuddy(sentCursor, buddyId, true);
        }
        ++shown;
    }
    if (receivedCursor)
        RDF_DisposeCursor(receivedCursor);
    if (sentCursor)
        RDF_DisposeCursor(sentCursor);
    return shown;
}

const MsgHistLink* CMsgHistory::FindLink(LONG cpMin, LONG cpMax) const
{
    for (const MsgHistLink& link : m_Links)
        if (link.CpMin == cpMin && link.CpMax == cpMax)
            return &link;
    return nullptr;
}

void CMsgHistory::ShiftLinks(LONG delta, size_t count)
{
    for (size_t i = 0; i < count && i < m_Links.size(); ++i) {
        m_Links[i].CpMin += delta;
        m_Links[i].CpMax += delta;
    }
}

bool CMsgHistory::FollowLink(LONG cpMin, LONG cpMax, const char* buddyId, HWND owner)
{
    const MsgHistLink* found = FindLink(cpMin, cpMax);
    if (!found)
        return false;
    const MsgHistLink link = *found;
    const MSGCORELINK& program = MsgCore_Get();
    const std::string caption = Util_GetResString(182, 1);
    switch (link.Kind) {
    case LINK_WEB:
        MsgHist_OpenPeerUrl(RDF_GetPropertyText(link.Record, "Attach"));
        break;
    case LINK_FILE: {
        char name[32];
        snprintf(name, sizeof name, "MFName%d", link.Index);
        const char* url = RDF_GetPropertyText(link.Record, name);
        if (*url)
            program.OpenDownload(url, buddyId);
        else
            MessageBoxA(owner, Util_GetResString(IDS_MSG_NO_FILE, 1), caption.c_str(), MB_OK | MB_ICONINFORMATION);
        break;
    }
    case LINK_INVITE:
    case LINK_CHAT_REQUEST: {
        RDF_SetProperty(link.Record, "Used", "1");
        // A used invitation reads as plain text from now on.
        CHARRANGE range = {link.CpMin, link.CpMax};
        SendMessageA(m_View, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        CHARFORMAT2A plain{};
        plain.cbSize = sizeof plain;
        plain.dwMask = CFM_LINK | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
        SendMessageA(m_View, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&plain));
        m_Links.erase(m_Links.begin() + (found - m_Links.data()));
        if (link.Kind == LINK_CHAT_REQUEST) {
            program.StartOneToOneChat(buddyId);
        } else if (*RDF_GetPropertyText(link.Record, "Attach")) {
            program.JoinRoom(RDF_GetPropertyText(link.Record, "Attach"));
        } else {
            MessageBoxA(owner, Util_GetResString(IDS_MSG_NO_ROOM, 1), caption.c_str(), MB_OK | MB_ICONINFORMATION);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void CMsgHistory::ScrollToEnd()
{
    const LRESULT lines = SendMessageA(m_View, EM_GETLINECOUNT, 0, 0);
    if (lines < 2)
        return;
    POINTL first{}, second{}, last{};
    SendMessageA(m_View, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), SendMessageA(m_View, EM_LINEINDEX, 0, 0));
    SendMessageA(m_View, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&second), SendMessageA(m_View, EM_LINEINDEX, 1, 0));
    SendMessageA(m_View, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&last),
                 SendMessageA(m_View, EM_LINEINDEX, lines - 1, 0));
    RECT client{};
    GetClientRect(m_View, &client);
    const LONG lineHeight = second.y - first.y;
    const LONG overflow = last.y + lineHeight - client.bottom;
    if (lineHeight > 0 && overflow > 0)
        SendMessageA(m_View, EM_LINESCROLL, 0, overflow / lineHeight + 1);
}

int MsgHist_OpenPeerUrl(const char* url)
{
    const size_t length = MsgText_WebLinkLength(url);
    if (!length)
        return 0;
    const std::string address(url, length);
    const HINSTANCE result = ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

void MsgHist_Subclass(HWND view)
{
    SetWindowLongPtrA(view, GWLP_USERDATA,
                      SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MsgHist_EditProc)));
}

LRESULT CALLBACK MsgHist_EditProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RBUTTONUP) {
        HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDM_MSG_EDIT));
        // The report is offered only where the service takes reports.
        HMENU popup = menu ? GetSubMenu(menu, Msg_IsSpamReportEnabled() ? 2 : 1) : nullptr;
        if (popup) {
            CHARRANGE range{};
            SendMessageA(view, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
            if (range.cpMax <= range.cpMin) {
                for (UINT command : {IDM_MSG_COPY, IDM_MSG_SAVE_SELECTION, IDM_MSG_FORWARD, IDM_MSG_SPAM_REPORT})
                    EnableMenuItem(popup, command, MF_BYCOMMAND | MF_GRAYED);
            }
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            POINT at;
            GetCursorPos(&at);
            TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, view, nullptr);
        }
        if (menu)
            DestroyMenu(menu);
    } else if (message == WM_COMMAND && lParam == 0) {
        switch (LOWORD(wParam)) {
        case IDM_MSG_COPY:
            SendMessageA(view, WM_COPY, 0, 0);
            return 0;
        case IDM_MSG_SELECT_ALL:
            SendMessageA(view, EM_SETSEL, 0, -1);
            return 0;
        case IDM_MSG_SAVE_SELECTION:
            SaveSelection(view, CMsgHistory(view).GetSelectedText());
            return 0;
        case IDM_MSG_FORWARD:
        case IDM_MSG_SPAM_REPORT:
            // The window that owns the view knows where a selection goes.
            PostMessageA(GetParent(view), WM_COMMAND, wParam, 0);
            return 0;
        default:
            break;
        }
    }
    WNDPROC previous = PreviousProc(view);
    return previous ? CallWindowProcA(previous, view, message, wParam, lParam)
                    : DefWindowProcA(view, message, wParam, lParam);
}
