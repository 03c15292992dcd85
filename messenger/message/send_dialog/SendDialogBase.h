// The frame every send dialog shares: the recipient box, the font row, the
// text box and the layout, and the message boxes they show.
#pragma once

#include <windows.h>

#include <string>

#include "FontRow.h"
#include "FontStyle.h"
#include "InputEdit.h"
#include "LayoutManager.h"

class CMsgSendLoop;

const int kSendRecipientsMax = 1000;
const int kSendTextMax = 2048;

std::string SendDlg_WindowText(HWND window);
// A message box with the numbered text formatted with the argument and
// caption text 182.
int SendDlg_Box(HWND owner, UINT id, const std::string& argument, UINT flags);

struct _CHAT_MESSAGE;

struct SendDialogParams {
    const char* Ids;
    const char* Display;
    const char* Preset;
    bool ChatRequest;
    const char* File;  // a file to list first (the file send dialog)
    // A chat memo the dialog answers: the text goes through the memo's chat
    // channel first.
    const _CHAT_MESSAGE* Memo = nullptr;
};

class CSendDialogBase {
public:
    CSendDialogBase(HWND window, const SendDialogParams& params, int inputId, int toId, const char* layoutKey)
        : m_Window(window), m_Params(params), m_InputId(inputId), m_ToId(toId), m_Row(window, &m_Style, inputId),
          m_Layout(layoutKey)
    {
    }
    virtual ~CSendDialogBase() = default;

    virtual void Init();
    virtual void Destroy();
    virtual INT_PTR OnCommand(WPARAM wParam, LPARAM lParam) = 0;
    // Messages a dialog takes besides commands; TRUE when taken.
    virtual INT_PTR OnMessage(UINT, WPARAM, LPARAM) { return FALSE; }
    bool OnDrawItem(const DRAWITEMSTRUCT* item) { return m_Row.OnDrawItem(item); }
    CLayoutManager& Layout() { return m_Layout; }
    void DockPanels() { m_Row.DockPanels(); }

protected:
    // The controls that move or stretch with the window besides the text
    // box, the recipient box and the picker button.
    virtual void AddLayoutItems();
    virtual int MinimumHeight() const { return 220; }
    std::string InputText() const { return MsgInput_GetText(GetDlgItem(m_Window, m_InputId)); }
    // The recipients: the fixed ids of a display text, else the box's ids
    // with the home domain added where they have none.
    std::string RecipientText() const;
    void EnableSend(bool enable, int sendId);
    // Expands the abbreviations of the text box, keeps its text in sendText
    // and disables the send button.
    void TakeSendText(int sendId, std::string* sendText);
    // Starts the loop to the ids; a loop that does not start is told, and
    // the send button comes back.
    void StartSendLoop(CMsgSendLoop* loop, const std::string& ids, int sendId);
    std::string FontAttributes() const { return Msg_GetFontAttrText(m_Style); }
    // The REZUVER edition's service cuts long messages: its users are warned
    // of a text of 1,000 characters or more, and the send goes on.
    void WarnIfLong() const;

    HWND m_Window;
    SendDialogParams m_Params;
    int m_InputId;
    int m_ToId;
    MsgFontStyle m_Style;
    CMsgFontRow m_Row;
    CLayoutManager m_Layout;
};

// The dialog procedure of every send dialog; WM_INITDIALOG's lParam is the
// factory's argument and the factory makes the dialog object.
typedef CSendDialogBase* (*SENDDIALOGFACTORY)(HWND window, const SendDialogParams& params);
struct SendDialogStart {
    SENDDIALOGFACTORY Factory;
    const SendDialogParams* Params;
};
INT_PTR CALLBACK SendDlg_Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
