// The history view of a conversation: a rich edit that shows the messages
// exchanged with one buddy, a bold header per message, the text in the
// sender's font, and for received records a grey kind line and attachment
// part whose links the window follows.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "rdf.h"

// Colours of the view.
const COLORREF kHistOpeningColour = 0xF6004B;
const COLORREF kHistReceivedColour = 0xC59000;
const COLORREF kHistSentColour = 0;
const COLORREF kHistGreyColour = 0x7F7F7F;
// "MStatus" of a sent record whose delivery finally failed.
const char kMsgSendFailedStatus[] = "2";
// Records a view shows of a buddy's past.
const int kHistMaxRecords = 80;

enum MsgChunkKind { CHUNK_PLAIN = 0, CHUNK_HEADER = 1, CHUNK_BODY = 2, CHUNK_ATTACHMENT = 3 };
enum MsgLinkKind { LINK_WEB = 1, LINK_FILE = 2, LINK_INVITE = 3, LINK_CHAT_REQUEST = 4 };

struct MsgHistLink {
    LONG CpMin;
    LONG CpMax;
    int Kind;
    RDF_Resource Record;
    int Index;  // the file's number for LINK_FILE, else -1
};

class CMsgHistory {
public:
    explicit CMsgHistory(HWND view);
    CMsgHistory(const CMsgHistory&) = delete;
    CMsgHistory& operator=(const CMsgHistory&) = delete;

    HWND GetView() const { return m_View; }

    // One record at the end of the view, or at its top. Returns false when
    // its kind is not shown or it has nothing to show.
    bool ShowRecord(RDF_Resource record, RDF_Resource opening, bool sent, bool atTop);
    // The last kHistMaxRecords records exchanged with the buddy, oldest
    // first, from the store's two containers (newest first in each).
    int LoadBuddyHistory(RDF_Resource opening, const char* buddyId, RDF_Resource received, RDF_Resource sent);
    void AddChunk(const char* text, COLORREF colour, MsgChunkKind kind, bool atTop, RDF_Resource record);
    // A grey line of its own (chat-channel notices).
    void AddNotice(const char* text);
    // The text at the end in the record's own font, its chat image tags
    // shown as the pictures (the previews of the manager and readers).
    void AppendInRecordFont(const char* text, RDF_Resource record);

    const MsgHistLink* FindLink(LONG cpMin, LONG cpMax) const;
    void ShiftLinks(LONG delta, size_t count);
    void FreeLinks() { m_Links.clear(); }
    const std::vector<MsgHistLink>& GetLinks() const { return m_Links; }

    // Runs the action of the link at exactly that range (EN_LINK press);
    // false when there is none.
    bool FollowLink(LONG cpMin, LONG cpMax, const char* buddyId, HWND owner);

    void ScrollToEnd();
    LONG GetTextLength() const;
    // The selected text (CP949), "" without a selection.
    std::string GetSelectedText() const;

private:
    void InsertText(const char* text, bool atTop);
    LONG InsertFormatted(const char* text, const CHARFORMAT2A& format, bool link);
    // The text with its chat image tags shown as the pictures.
    void InsertWithImages(const char* text, const CHARFORMAT2A& format);
    void AddLink(LONG cpMin, LONG cpMax, int kind, RDF_Resource record, int index);
    void AddAttachment(RDF_Resource record, CHARFORMAT2A format, bool atTop);
    void SetIndent(LONG twips);

    HWND m_View;
    std::vector<MsgHistLink> m_Links;
    LONG m_InsertAt;
};

// The window procedure installed on history views (their context menu);
// the previous procedure is kept in the view's user data.
LRESULT CALLBACK MsgHist_EditProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam);
void MsgHist_Subclass(HWND view);

// Opens a link from a peer: only an http or https address, as it stands,
// with no macro expanded. 1 when it was handed to the shell.
int MsgHist_OpenPeerUrl(const char* url);
