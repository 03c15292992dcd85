#include "MsgPage.h"

#include "Contact.h"
#include "MessageIds.h"
#include "MsgHistory.h"
#include "MsgMgrIds.h"
#include "MsgRecord.h"
#include "MsgText.h"
#include "MsgTypes.h"
#include "ResString.h"
#include "rdflib.h"

#include <cstring>

namespace {

std::string Text(unsigned id)
{
    return Util_GetResString(id, 0);
}

// The path of an http URL: from the first '/' after "scheme://host".
const char* UrlPath(const char* url)
{
    const char* host = strstr(url, "://");
    return host ? strchr(host + 3, '/') : nullptr;
}

}  // namespace

std::string Msg_GetContactNickName(const char* id)
{
    CContact* contact = id && *id ? Contact_FindById(id) : nullptr;
    const char* nick = contact ? contact->GetNickName(0) : nullptr;
    return nick ? nick : "";
}

std::string MsgPage_Text(RDF_Resource record)
{
    std::string decoded;
    const char* content = RDF_GetPropertyText(record, "Content");
    if (!*content || !Msg_DecodeBase64(content, &decoded))
        return std::string();
    if (Msg_IsType(record, IDS_MSGTYPE_MAILNOTICE))
        return "\r\n " + Text(IDS_MGR_MAIL_BEFORE) + " : " + decoded + Text(IDS_MGR_MAIL_AFTER);
    return decoded;
}

void Msg_ShowRecordText(HWND control, const std::string& text, RDF_Resource record)
{
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "EDIT") == 0)
        SetWindowTextA(control, text.c_str());
    else
        CMsgHistory(control).AppendInRecordFont(text.c_str(), record);
}

unsigned MsgPage_LabelId(RDF_Resource record, bool* withParty)
{
    struct Kind {
        unsigned TypeId;
        unsigned LabelId;
        bool WithParty;
    };
    static const Kind kKinds[] = {
        {IDS_MSGTYPE_SYSTEM, IDS_MGR_LABEL_SYSTEM, false},    {IDS_MSGTYPE_MAILFROM, IDS_MGR_LABEL_MAILFROM, true},
        {IDS_MSGTYPE_MAILNOTICE, IDS_MGR_LABEL_MAIL, true},   {IDS_MSGTYPE_MESSAGE, IDS_MGR_LABEL_MESSAGE, true},
        {IDS_MSGTYPE_CHATREQUEST, IDS_MGR_LABEL_CHAT, true},  {IDS_MSGTYPE_INVITATION, IDS_MGR_LABEL_INVITE, true},
        {IDS_MSGTYPE_FILEOFFER, IDS_MGR_LABEL_FILE, true},
    };
    *withParty = false;
    for (const Kind& kind : kKinds) {
        if (Msg_IsType(record, kind.TypeId)) {
            *withParty = kind.WithParty;
            return kind.LabelId;
        }
    }
    return strcmp(RDF_GetPropertyText(record, "MsgType"), "SetInfo") == 0 ? IDS_MGR_LABEL_SYSTEM : 0;
}

std::string MsgPage_Header(RDF_Resource record, const std::string& name, const std::string& id)
{
    bool withParty = false;
    const unsigned labelId = MsgPage_LabelId(record, &withParty);
    if (!labelId)
        return std::string();
    const char* title = RDF_GetPropertyText(record, "MsgTitle");
    const std::string label = labelId == IDS_MGR_LABEL_MESSAGE && *title ? std::string(title) : Text(labelId);
    std::string header = "<< " + label + " >>   ";
    if (withParty) {
        header += name;
        if (!id.empty())
            header += "(" + id + ")  ";
    }
    return header + RDF_GetPropertyText(record, "Time");
}

std::string MsgPage_RoomLine(const char* url)
{
    auto value = [url](const char* key) {
        const std::string pattern = std::string(key) + "=";
        const char* at = strstr(url, pattern.c_str());
        if (!at)
            return std::string();
        at += pattern.size();
        return std::string(at, strcspn(at, "&;"));
    };
    const std::string channel = value("channel"), type = value("roomtype"), title = value("title");
    if (channel.empty() || type.empty())
        return title;
    return channel + " / " + title + " (" +
           Util_GetResString(type == "public" ? IDS_MGR_ROOM_PUBLIC : IDS_MGR_ROOM_PRIVATE, 0) + ")";
}

std::string MsgPage_OfferedFile(const char* url, bool nameOnly)
{
    const char* path = url ? UrlPath(url) : nullptr;
    if (!path || strncmp(path, "/File/", 6) != 0)
        return std::string();
    std::string decoded;
    if (!Msg_DecodeBase64(path + 6, &decoded))
        return std::string();
    // In CP949 a Korean character's second byte can look like a backslash.
    return nameOnly ? std::string(MsgText_FileName(decoded.c_str())) : decoded;
}

namespace {

std::string ButtonKey(int id)
{
    return "QuillPageButton" + std::to_string(id);
}

}  // namespace

void MsgPage_KeepButtons(HWND dialog, const int* ids, int count)
{
    for (int n = 0; n < count; ++n)
        SetPropA(dialog, ButtonKey(ids[n]).c_str(), GetDlgItem(dialog, ids[n]));
}

void MsgPage_ForgetButtons(HWND dialog, const int* ids, int count)
{
    for (int n = 0; n < count; ++n)
        RemovePropA(dialog, ButtonKey(ids[n]).c_str());
}

HWND MsgPage_Button(HWND dialog, int id)
{
    return static_cast<HWND>(GetPropA(dialog, ButtonKey(id).c_str()));
}

void MsgPage_ResetButtons(HWND dialog, const int* ids, int count)
{
    for (int n = 0; n < count; ++n) {
        HWND button = MsgPage_Button(dialog, ids[n]);
        ShowWindow(button, SW_HIDE);
        EnableWindow(button, TRUE);
        SetWindowLongPtrA(button, GWLP_ID, ids[n]);
    }
}

void MsgPage_SetButton(HWND dialog, int id, unsigned labelId, int command, bool enabled)
{
    HWND button = MsgPage_Button(dialog, id);
    SetWindowTextA(button, Util_GetResString(labelId, 0));
    SetWindowLongPtrA(button, GWLP_ID, command);
    EnableWindow(button, enabled ? TRUE : FALSE);
    ShowWindow(button, SW_SHOW);
}

void MsgPage_EndTextAbove(HWND dialog, int belowId, int gap)
{
    RECT text{}, below{};
    GetWindowRect(GetDlgItem(dialog, IDC_MGR_TEXT), &text);
    GetWindowRect(GetDlgItem(dialog, belowId), &below);
    const int height = below.top - gap - text.top;
    if (height > 0)
        SetWindowPos(GetDlgItem(dialog, IDC_MGR_TEXT), nullptr, 0, 0, text.right - text.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MsgPage_LoadRichEdit(void)
{
    if (!GetModuleHandleA("RICHED20.DLL"))
        LoadLibraryA("RICHED20.DLL");
}
