#include "SetInfoMsg.h"

#include "BuddyPresenceIds.h"

#include "Base64.h"
#include "LangResIds.h"
#include "NoticeLine.h"
#include "RdfRequest.h"
#include "ResString.h"
#include "ServiceDomains.h"
#include "ServiceUrl.h"
#include "Session.h"
#include "TextReplace.h"
#include "SkinBranding.h"
#include "UserIdForms.h"
#include "rdflib.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace {

const size_t kUrlLimit = 1023;
const size_t kAddedTextLimit = 999;

std::string Escaped(const char* text)
{
    char* escaped = RDF_EscapeXml(text ? text : "");
    std::string result = escaped ? escaped : "";
    RDF_Free(escaped);
    return result;
}

std::string LocalPart(const char* id)
{
    return Config_GetIdLocalPart(id);
}

int BuddyTypeOf(const char* id)
{
    RDF_Resource root = RDF_GetResource(RDFLib_GetDB(), Util_GetResString(IDS_RES_BUDDYLIST, 0), 1);
    return RDF_HasChildUserId(root, id) ? 1 : 0;
}

bool EndsWithNoCase(const std::string& text, const char* tail)
{
    const size_t length = strlen(tail);
    return text.size() >= length && _stricmp(text.c_str() + text.size() - length, tail) == 0;
}

}  // namespace

unsigned Presence_NextRelayNumber(void)
{
    // Two clients on one machine share the tick count, so each starts from
    // its own point and counts up from there.
    static unsigned next = (GetTickCount() ^ (GetCurrentProcessId() * 2654435761u)) & 0x3FFFFFFFu;
    next = (next + 1) & 0x7FFFFFFFu;
    return next;
}

CSetInfoMsg::CSetInfoMsg(const char* id, unsigned msgParamId, unsigned contentId, const char* attach)
    : m_Id(id ? id : ""),
      m_MsgParamId(msgParamId),
      m_MsgParam(Util_GetResString(msgParamId, 0)),
      m_Content(Util_GetResString(contentId, 1)),
      m_Attach(attach ? attach : "")
{
}

bool CSetInfoMsg::IsDirect(const char* peerUrl) const
{
    return peerUrl && *peerUrl && strcmp(peerUrl, g_Session.GetServerBase()) != 0;
}

std::string CSetInfoMsg::ContentText() const
{
    if (m_MsgParamId != IDS_NOTICE_ADDED)
        return m_Content;
    char download[kUrlLimit + 1] = "";
    Skin_GetDownloadUrl(download, sizeof download);
    return Util_FillTwoTexts(Util_GetResString(IDS_NOTICE_ADDED_FORMAT, 1), g_Session.GetFullId(), download,
                             kAddedTextLimit);
}

std::string CSetInfoMsg::BuildElement(bool direct) const
{
    const char* fullId = g_Session.GetFullId();
    std::string href;
    if (direct) {
        href = std::string("pmtp:///") + fullId;
    } else {
        char number[16];
        snprintf(number, sizeof number, "%u", Presence_NextRelayNumber());
        href = std::string("SetInfo:///") + number;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    char time[40];
    snprintf(time, sizeof time, "%d-%d-%d %d:%d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute);
    char numbers[64];
    snprintf(numbers, sizeof numbers, "IsPrivateIP=\"%d\" BuddyType=\"%d\" ", g_Session.GetPrivateIpFlag(),
             BuddyTypeOf(m_Id.c_str()));

    std::string element = "<child href=\"" + Escaped(href.c_str()) + "\" url=\"" + Escaped(g_Session.GetLocalUrl())
        + "\" Fromid=\"" + Escaped(fullId) + "\" Toid=\"" + Escaped(m_Id.c_str()) + "\" From=\""
        + Escaped(LocalPart(g_Session.GetAuthId()).c_str()) + "\" To=\"" + Escaped(LocalPart(m_Id.c_str()).c_str())
        + "\" Time=\"" + time + "\" MsgType=\"SetInfo\" MsgParam=\"" + Escaped(m_MsgParam.c_str()) + "\" " + numbers
        + "NickName=\"" + Escaped(g_Session.GetNickName()) + "\" ";
    element += "Content=\"" + Base64_ToString(ContentText()) + "\" ";
    if (const char* userDefined = g_Session.GetLoginProperty("UserDefined"))
        element += "UserDefined=\"" + Escaped(userDefined) + "\" ";
    element += "Attach=\"" + Escaped(m_Attach.c_str()) + "\" />";
    return element;
}

CNoticeRequest* CSetInfoMsg::MakeRequest(const char* peerUrl)
{
    if (m_Id.empty() || _stricmp(m_Id.c_str(), g_Session.GetFullId()) == 0)
        return nullptr;
    const bool direct = IsDirect(peerUrl);
    std::string url;
    if (direct) {
        url = std::string(peerUrl) + "/Message";
    } else {
        char relay[kUrlLimit + 1] = "";
        SvcUrl_GetSystemMessageUrl(relay, sizeof relay, m_Id.c_str());
        url = relay;
    }
    if (url.size() > kUrlLimit)
        url.resize(kUrlLimit);
    CNoticeRequest* request = new (std::nothrow) CNoticeRequest(url.c_str());
    if (!request)
        return nullptr;
    request->SetRunReplyCommands(1);
    // A notice is fire and forget: a failure never opens a box.
    request->SetMode(kNetModeSilent);
    request->AddHeaderLine(("ToQPN: " + LocalPart(m_Id.c_str())).c_str());
    request->AddHeaderLine(("Toid: " + m_Id).c_str());
    const std::string element = BuildElement(direct);
    request->AddPostData(element.data(), element.size());
    if (m_MsgParamId == IDS_NOTICE_ADDED && !direct) {
        const size_t at = m_Id.find('@');
        if (at != std::string::npos && EndsWithNoCase(m_Id.substr(at + 1), SERVICE_OWN_MAIL_DOMAIN))
            request->AddHeader("Method", "SMTP");
    }
    request->SetMethod(kNetPut);
    request->SetTargetId(m_Id.c_str());
    return request;
}

int CSetInfoMsg::Send(const char* peerUrl, int way)
{
    CNoticeRequest* request = MakeRequest(peerUrl);
    if (!request)
        return 0;
    if (way == kNoticeInLine)
        Presence_SendInLine(request);
    else if (way == kNoticeInRounds)
        request->SendInRounds();
    else
        request->Send();
    return 1;
}
