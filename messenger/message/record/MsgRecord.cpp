#include "MsgRecord.h"

#include "Base64.h"
#include "ServiceDomains.h"
#include "UserIdForms.h"
#include "rdflib.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::atomic<unsigned> g_Serial{0};

}  // namespace

std::string Msg_EscapeValue(const char* text)
{
    if (!text || !*text)
        return std::string();
    char* escaped = RDF_EscapeXml(text);
    if (!escaped)
        return std::string();
    std::string result(escaped);
    RDF_Free(escaped);
    return result;
}

void Msg_AppendAttribute(std::string* out, const char* name, const std::string& value)
{
    *out += name;
    *out += "=\"";
    *out += value;
    *out += "\" ";
}

unsigned Msg_NextSerial(void)
{
    return ++g_Serial;
}

std::string Msg_MakeRecordId(const char* senderId, long long seconds)
{
    return std::string(senderId ? senderId : "") + std::to_string(seconds) + "_" + std::to_string(Msg_NextSerial());
}

std::string Msg_FormatTime(time_t when)
{
    struct tm local = {};
    const struct tm* found = localtime(&when);
    if (found)
        local = *found;
    char text[32] = "";
    strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string Msg_PartBeforeAt(const char* id)
{
    if (!id)
        return std::string();
    const char* at = strchr(id, '@');
    return at ? std::string(id, static_cast<size_t>(at - id)) : std::string(id);
}

std::string Msg_QualifyNumericId(const char* id)
{
    std::string qualified = id ? id : "";
    if (Config_IsNumericId(qualified.c_str()))
        qualified += std::string("@") + SERVICE_NUMERIC_ID_DOMAIN;
    return qualified;
}

int Msg_AtoiOrZero(const char* text)
{
    return text && *text ? atoi(text) : 0;
}

std::string Msg_Base64(const char* text, size_t length)
{
    if (!text || !length)
        return std::string();
    return Base64_ToString(text, length);
}

bool Msg_DecodeBase64(const char* text, std::string* bytes)
{
    bytes->clear();
    if (!text || !*text)
        return true;
    std::vector<char> out(strlen(text) / 4 * 3 + 4);
    const int length = Base64_Decode(text, out.data());
    if (length < 0)
        return false;
    bytes->assign(out.data(), static_cast<size_t>(length));
    return true;
}

std::string Msg_BuildElement(const CMsgFields& f, const std::string& recordId, const std::string& timeText)
{
    std::string out = "<child ";
    out.reserve(512 + (f.Content ? strlen(f.Content) * 2 : 0) + (f.Attach ? strlen(f.Attach) * 2 : 0));
    Msg_AppendAttribute(&out, "href", Msg_EscapeValue(recordId.c_str()));
    Msg_AppendAttribute(&out, "Fromid", Msg_EscapeValue(f.SenderId));
    Msg_AppendAttribute(&out, "Toid", Msg_EscapeValue(f.RecipientId));
    Msg_AppendAttribute(&out, "From", Msg_EscapeValue(Msg_PartBeforeAt(f.LoginName).c_str()));
    Msg_AppendAttribute(&out, "To", Msg_EscapeValue(Msg_PartBeforeAt(f.RecipientId).c_str()));
    Msg_AppendAttribute(&out, "NickName", Msg_EscapeValue(f.NickName));
    Msg_AppendAttribute(&out, "Time", Msg_EscapeValue(timeText.c_str()));
    Msg_AppendAttribute(&out, "MsgType", Msg_EscapeValue(f.TypeWord));
    Msg_AppendAttribute(&out, "MStatus", "0");
    Msg_AppendAttribute(&out, "IsPrivateIP", std::to_string(f.NetworkId));
    Msg_AppendAttribute(&out, "BuddyType", std::to_string(f.BuddyType));
    Msg_AppendAttribute(&out, "Content", f.Content ? Msg_Base64(f.Content, strlen(f.Content)) : std::string());
    if (f.Extra && *f.Extra) {
        out += ' ';
        out += f.Extra;
        out += ' ';
    }
    std::string attach;
    if (f.Attach && *f.Attach)
        attach = f.FileOffer ? std::string(f.OwnUrl ? f.OwnUrl : "") + "/File/" + Msg_Base64(f.Attach, strlen(f.Attach))
                             : std::string(f.Attach);
    out += "Attach=\"" + Msg_EscapeValue(attach.c_str()) + "\" />";
    return out;
}

std::string Msg_WrapResultList(const std::string& elements)
{
    return "<RDF:RDF>\n<Topic id=\"ResultList\">\n" + elements + "\n</Topic>\n</RDF:RDF>";
}
