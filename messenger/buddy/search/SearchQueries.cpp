#include "SearchQueries.h"

#include "SearchTables.h"
#include "UrlCoding.h"

#include <cstdio>

namespace {

const size_t kNameChars = 29;
const size_t kIdChars = 99;

std::string Head(const std::string& text, size_t count)
{
    return text.substr(0, count);
}

void Add(std::vector<SearchHeader>* headers, const char* name, const std::string& value)
{
    if (!value.empty())
        headers->push_back({name, value});
}

void AddCode(std::vector<SearchHeader>* headers, const char* name, int code)
{
    if (code != 0)
        headers->push_back({name, std::to_string(code)});
}

// "%d=%s" of one room item, the length counted in bytes.
std::string Counted(const char* key, const std::string& value)
{
    return std::string(key) + ":" + std::to_string(value.size()) + "=" + value;
}

}  // namespace

std::string Search_FormDecode(const char* text)
{
    if (!text)
        return std::string();
    std::string output(std::char_traits<char>::length(text) + 1, '\0');
    output.resize(Util_UrlDecode(&output[0], output.size(), text));
    return output;
}

int Search_IndexedHasCriterion(const IndexedSearchForm& form)
{
    return !form.Id.empty() || !form.RealName.empty() || form.Age || form.Gender || form.Occupation || form.Region;
}

std::vector<SearchHeader> Search_IndexedHeaders(const IndexedSearchForm& form)
{
    std::vector<SearchHeader> headers;
    Add(&headers, "OpRealName", Head(form.RealName, kNameChars));
    const std::string domain = form.DomainText.empty() ? form.HomeDomain : form.DomainText;
    Add(&headers, "OpDomain", domain);
    std::string id = Head(form.Id, kIdChars);
    if (!id.empty()) {
        const size_t at = id.find('@');
        if (at == std::string::npos)
            id += "@" + domain;
        else if (id.find('.') == std::string::npos)
            id += "." + domain;
    }
    Add(&headers, "OpID", id);
    if (!form.Vrel)
        Add(&headers, "OpNickName", Head(form.NickName, kNameChars));
    AddCode(&headers, "OpAge", form.Age);
    AddCode(&headers, "OpGender", form.Gender);
    AddCode(&headers, "OpOccupation", form.Occupation);
    AddCode(&headers, "OpRegion", form.Region);
    return headers;
}

int Search_FixedOfflineUrl(const std::string& base, const FixedOfflineForm& form, int currentYear, std::string* url)
{
    std::string query;
    if (form.ByName) {
        if (form.Id.empty() && form.NickName.empty() && form.RealName.empty())
            return 0;
        query = "?type=1";
        if (!form.Id.empty())
            query += "&id=" + Util_UrlEncodeString(form.Id.c_str());
        if (!form.NickName.empty())
            query += "&NickName=" + Util_UrlEncodeString(form.NickName.c_str());
        if (!form.RealName.empty())
            query += "&RealName=" + Util_UrlEncodeString(form.RealName.c_str());
    } else {
        query = "?type=2" + form.Occupation + form.Hobby;
    }
    if (form.AgeCode > 0)
        query += Search_BirthYearRange(form.AgeCode, currentYear);
    query += form.Gender + form.Region;
    *url = base + query;
    return 1;
}

std::string Search_ChatUserUrl(const std::string& base, const ChatUserForm& form)
{
    std::string url = base;
    if (!form.Id.empty())
        url += "&seek_id=" + Util_UrlEncodeString(form.Id.c_str()) + "@" + form.HomeDomain;
    if (!form.NickName.empty())
        url += "&seek_nick=" + Util_UrlEncodeString(form.NickName.c_str());
    if (!form.RealName.empty())
        url += "&seek_name=" + Util_UrlEncodeString(form.RealName.c_str());
    if (form.Age)
        url += "&seek_age=" + std::to_string(form.Age);
    if (form.Gender)
        url += "&seek_gender=" + std::to_string(form.Gender);
    if (form.Zone)
        url += "&seek_zone=" + std::to_string(form.Zone);
    if (url.find('?') == std::string::npos) {
        const size_t amp = url.find('&');
        if (amp != std::string::npos)
            url[amp] = '?';
    }
    return url;
}

void Search_AppendQueryPart(std::string* query, const std::string& part)
{
    *query += query->empty() ? "?" : "&";
    *query += part;
}

std::string Search_ChatRoomUrl(const ChatRoomValues& room)
{
    for (const std::string* value : {&room.IpAddr, &room.Port, &room.ServId, &room.CatId, &room.CateName,
                                     &room.RoomName, &room.MaxMembers, &room.RoomType, &room.InfoQueryUrl,
                                     &room.RoomId})
        if (value->empty())
            return std::string();
    const std::string items = Counted("servid", room.ServId) + "&" + Counted("catid", room.CatId) + "&" +
                              Counted("channel", Search_FormDecode(room.CateName.c_str())) + "&" +
                              Counted("title", Search_FormDecode(room.RoomName.c_str())) + "&" +
                              Counted("maxmembers", room.MaxMembers) + "&viewmaxmembers:1=0&" +
                              Counted("roomtype", room.RoomType) + "&" +
                              Counted("infoqueryurl", room.InfoQueryUrl) + "&" + Counted("roomid", room.RoomId);
    return "ppcp://" + room.IpAddr + ":" + room.Port + "/roominfo:" + std::to_string(items.size()) + "?" + items;
}
