#include "MsgRows.h"
#include "BuddyPresenceIds.h"

#include "AddedNotice.h"
#include "Base64.h"
#include "Contact.h"
#include "MessageIds.h"
#include "MsgConvIds.h"
#include "MsgLink.h"
#include "MsgListIds.h"
#include "MsgOrder.h"
#include "MsgRecord.h"
#include "MsgStore.h"
#include "MsgText.h"
#include "MsgTypes.h"
#include "ResString.h"
#include "ServiceConfig.h"
#include "rdflib.h"

#include <commctrl.h>

#include <cstring>
#include <strings.h>
#include <vector>

namespace {

const char* FirstSet(RDF_Resource record, const char* first, const char* second)
{
    return *RDF_GetPropertyText(record, first) ? RDF_GetPropertyText(record, first) : RDF_GetPropertyText(record, second);
}

// An id qualified with the home domain, then shown without it.
std::string ShownId(const char* id)
{
    std::vector<char> text(strlen(id) + 260, '\0');
    MsgText_Copy(text.data(), text.size(), id);
    Config_AppendHomeDomain(text.data(), text.size());
    Config_StripHomeDomain(text.data());
    return text.data();
}

std::string ContactNick(const char* id)
{
    CContact* contact = *id ? Contact_FindById(id) : nullptr;
    const char* nick = contact ? contact->GetNickName(0) : nullptr;
    return nick ? nick : "";
}

// "Time" without its year when it is a whole "%Y-%m-%d %H:%M".
std::string ShownTime(const char* time)
{
    return strlen(time) >= 16 ? std::string(time + 5) : std::string(time);
}

std::string RowText(RDF_Resource record)
{
    const char* decoded = RDF_GetPropertyText(record, "DecodedContent");
    return *decoded ? std::string(decoded) : Msg_DecodeFirstLine(RDF_GetPropertyText(record, "Content"));
}

int InsertRow(HWND list, int index, int image, RDF_Resource record, const std::vector<std::string>& columns)
{
    LVITEMA item{};
    item.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_TEXT;
    item.iItem = index;
    item.iImage = image;
    item.pszText = const_cast<char*>("");
    item.lParam = reinterpret_cast<LPARAM>(record);
    const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return 0;
    for (size_t column = 0; column < columns.size(); ++column) {
        LVITEMA text{};
        text.iSubItem = static_cast<int>(column) + 1;
        text.pszText = const_cast<char*>(columns[column].c_str());
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text));
    }
    return 1;
}

bool IsAddedNotice(RDF_Resource record)
{
    return strcmp(RDF_GetPropertyText(record, "MsgType"), "SetInfo") == 0 && Msg_IsTypeWord(RDF_GetPropertyText(record, "MsgParam"), IDS_NOTICE_ADDED);
}

}  // namespace

int Msg_RowImage(RDF_Resource record, bool sent)
{
    struct Kind {
        unsigned textId;
        int image;
    };
    static const Kind kKinds[] = {
        {IDS_MSGTYPE_MAILFROM, 8}, {IDS_MSGTYPE_SYSTEM, 9},     {IDS_MSGTYPE_MAILNOTICE, 5},
        {IDS_MSGTYPE_MESSAGE, 1},  {IDS_MSGTYPE_CHATREQUEST, 2}, {IDS_MSGTYPE_INVITATION, 3},
        {IDS_MSGTYPE_FILEOFFER, 4},
    };
    // Of the presence notices only "added you" is listed, among the
    // received messages, as a system notice.
    if (strcmp(RDF_GetPropertyText(record, "MsgType"), "SetInfo") == 0)
        return !sent && IsAddedNotice(record) ? 9 : -1;
    for (const Kind& kind : kKinds) {
        if (!Msg_IsType(record, kind.textId))
            continue;
        if (kind.image == 1 && !sent) {
            const char* icon = RDF_GetPropertyText(record, "IconType");
            if (strcmp(icon, "LovePropose") == 0)
                return 11;
            if (strcmp(icon, "LoveMatch") == 0)
                return 10;
            if (strcmp(icon, "257") == 0)
                return 12;
        }
        return kind.image;
    }
    return -1;
}

int Msg_GetReadState(RDF_Resource record)
{
    const char* status = RDF_GetPropertyText(record, "MStatus");
    if (strcmp(status, "1") == 0)
        return 1;
    if (strcmp(status, "2") == 0)
        return 2;
    return 0;
}

RDF_Resource Msg_GetListItemData(HWND list, int index)
{
    const int count = list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
    if (index < 0 || index >= count)
        return nullptr;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<RDF_Resource>(item.lParam);
}

int Msg_GetFirstSelectedItem(HWND list)
{
    return list ? static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
}

int Msg_FindRecordRow(HWND list, RDF_Resource record)
{
    if (!list || !record)
        return -1;
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(record);
    return static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

void Msg_MarkRecordRead(HWND manager, RDF_Resource record)
{
    if (!record)
        return;
    RDF_SetProperty(record, "MStatus", "1");
    HWND list = manager ? GetDlgItem(manager, IDC_MSG_RECEIVED_LIST) : nullptr;
    const int row = Msg_FindRecordRow(list, record);
    if (row < 0)
        return;
    // The read mark follows the id and, outside VREL, the nickname.
    LVITEMA text{};
    text.iSubItem = Config_IsVrelEdition() ? 2 : 3;
    text.pszText = const_cast<char*>("O");
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text));
}

std::string Msg_DecodeFirstLine(const char* content)
{
    std::string decoded;
    if (!content || !*content || !Msg_DecodeBase64(content, &decoded))
        return std::string();
    return MsgText_FirstLine(decoded.c_str());
}

int Msg_AddReceivedRow(HWND manager, RDF_Resource record, int index)
{
    const int image = Msg_RowImage(record, false);
    const char* sender = FirstSet(record, "Fromid", "From");
    if (image < 0 || !*sender)
        return 0;
    const std::string shownId = ShownId(sender);
    const bool added = IsAddedNotice(record);
    // The adder's own words are replaced by the receiver's text.
    if (added)
        RDF_SetProperty(record, "Content", Base64_ToString(Msg_AddedNoticeText(shownId.c_str())).c_str());
    std::vector<std::string> columns;
    columns.push_back(shownId);
    if (!Config_IsVrelEdition()) {
        const char* nick = RDF_GetPropertyText(record, "NickName");
        if (added)
            columns.push_back(Util_GetResString(IDS_NOTICE_ADDED_NAME, 1));
        else
            columns.push_back(*nick ? nick : ContactNick(sender));
    }
    columns.push_back(atoi(RDF_GetPropertyText(record, "MStatus")) ? "O" : "X");
    columns.push_back(ShownTime(RDF_GetPropertyText(record, "Time")));
    columns.push_back(RowText(record));
    return InsertRow(GetDlgItem(manager, IDC_MSG_RECEIVED_LIST), index, image, record, columns);
}

int Msg_AddSentRow(HWND manager, RDF_Resource record, int index)
{
    const int image = Msg_RowImage(record, true);
    const char* recipient = FirstSet(record, "Toid", "To");
    if (image < 0 || !*recipient)
        return 0;
    std::vector<std::string> columns;
    columns.push_back(ShownId(recipient));
    if (!Config_IsVrelEdition()) {
        std::string nick = ContactNick(recipient);
        if (!nick.empty())
            RDF_SetProperty(record, "ToNickName", nick.c_str());
        else
            nick = RDF_GetPropertyText(record, "ToNickName");
        columns.push_back(nick);
    }
    columns.push_back(ShownTime(RDF_GetPropertyText(record, "Time")));
    std::string text = RowText(record);
    if (Msg_GetReadState(record) == 2)
        text = std::string(Util_GetResString(IDS_MSG_NOT_DELIVERED, 0)) + " " + text;
    columns.push_back(text);
    if (!InsertRow(GetDlgItem(manager, IDC_MSG_SENT_LIST), index, image, record, columns))
        return 0;
    // A line sent from any window shows in the recipient's conversation;
    // the stored records of the load are not offered.
    if (MsgStore_IsLoaded())
        MsgLink_OpenForSentRecord(record);
    return 1;
}

int MsgList_CompareRecords(RDF_Resource a, RDF_Resource b, const char* property, bool ascending)
{
    if (!a || !b)
        return !a && !b ? 0 : (!a ? 1 : -1);
    std::string textA, textB;
    if (strcmp(property, "Content") == 0) {
        textA = Msg_DecodeFirstLine(RDF_GetPropertyText(a, "Content"));
        textB = Msg_DecodeFirstLine(RDF_GetPropertyText(b, "Content"));
    } else if (strcmp(property, "Time") == 0) {
        // The arrival stamp's parts are numbers: "100:10" is after "100:2".
        const int order = Msg_CompareTime(a, b);
        return ascending ? order : -order;
    } else if (strcmp(property, "From") == 0) {
        textA = FirstSet(a, "Fromid", "From");
        textB = FirstSet(b, "Fromid", "From");
    } else if (strcmp(property, "To") == 0) {
        textA = FirstSet(a, "Toid", "To");
        textB = FirstSet(b, "Toid", "To");
    } else if (strcmp(property, "NickName") == 0) {
        auto nick = [](RDF_Resource record) {
            if (*RDF_GetPropertyText(record, "NickName"))
                return std::string(RDF_GetPropertyText(record, "NickName"));
            for (const char* party : {"Fromid", "From", "Toid", "To"})
                if (*RDF_GetPropertyText(record, party))
                    return ContactNick(RDF_GetPropertyText(record, party));
            return std::string();
        };
        textA = nick(a);
        textB = nick(b);
    } else {
        textA = RDF_GetPropertyText(a, property);
        textB = RDF_GetPropertyText(b, property);
    }
    const int order = strcasecmp(textA.c_str(), textB.c_str());
    return ascending ? order : -order;
}
