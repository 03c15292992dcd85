#include "OnlineQueries.h"

#include <cstdlib>

namespace {

// The service reads 255 where nothing was chosen.
std::string Coded(int value)
{
    return std::to_string(value == 0 ? 255 : value);
}

}  // namespace

std::string Search_BodyLine(const char* name, const std::string& value)
{
    std::string text = value;
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return std::string(name) + ":" + text + "\r\n";
}

std::string Search_RegistrationOperation(const OnlineRegistration& registration)
{
    return registration.Set ? "Set" : "Unset";
}

std::string Search_RegistrationBody(const OnlineRegistration& r)
{
    if (!r.Set)
        return "id:Dummy";
    const COnlineOption& o = r.Options;
    std::string body = Search_BodyLine("NickName", r.NickName);
    if (r.RealName)
        body += Search_BodyLine("RealName", r.RealName);
    body += Search_BodyLine("MyGender", Coded(o.MyGender)) + Search_BodyLine("MyRegion", Coded(o.MyRegion)) +
            Search_BodyLine("MyOccupation", Coded(o.MyOccupation)) + Search_BodyLine("MyHobby", Coded(o.MyHobby)) +
            Search_BodyLine("MyStyle", Coded(o.MyStyle));
    if (o.RandomOption)
        body += Search_BodyLine("OpGender", Coded(o.OpGender)) + Search_BodyLine("OpAge", Coded(o.OpAge)) +
                Search_BodyLine("OpRegion", Coded(o.OpRegion)) + Search_BodyLine("OpOccupation", Coded(o.OpOccupation)) +
                Search_BodyLine("OpHobby", Coded(o.OpHobby)) + Search_BodyLine("OpStyle", Coded(o.OpStyle));
    if (r.Birthday)
        body += Search_BodyLine("MyAge", std::to_string(r.BirthdayBand)) + Search_BodyLine("MyBirthday", r.Birthday) +
                Search_BodyLine("MyRealAge", std::to_string(r.RealAge));
    if (r.MatchSet) {
        if (r.MatchAge)
            body += Search_BodyLine("MatchAge", r.MatchAge);
        body += Search_BodyLine("MatchGender", !r.MyGender || atoi(r.MyGender) == 1 ? "2" : "1");
    }
    return body;
}

std::vector<SearchHeader> Search_ConditionHeaders(const COnlineOption& o, const char* birthday, int birthdayBand)
{
    return {{"MyAge", std::to_string(birthday ? birthdayBand : 3)},
            {"OpAge", Coded(o.OpAge)},
            {"MyGender", Coded(o.MyGender)},
            {"OpGender", Coded(o.OpGender)},
            {"MyRegion", Coded(o.MyRegion)},
            {"OpRegion", Coded(o.OpRegion)},
            {"MyOccupation", Coded(o.MyOccupation)},
            {"OpOccupation", Coded(o.OpOccupation)},
            {"MyHobby", Coded(o.MyHobby)},
            {"OpHobby", Coded(o.OpHobby)},
            {"MyStyle", Coded(o.MyStyle)},
            {"OpStyle", Coded(o.OpStyle)}};
}

std::vector<SearchHeader> Search_MatchHeaders(int ownGender, const char* birthday, int birthdayBand,
                                              const char* matchAge)
{
    std::vector<SearchHeader> headers = {{"MyAge", std::to_string(birthday ? birthdayBand : 3)}};
    if (birthday)
        headers.push_back({"MyBirthday", birthday});
    headers.push_back({"MyGender", std::to_string(ownGender == 0 ? 1 : ownGender)});
    headers.push_back({"MatchGender", ownGender == 1 ? "2" : "1"});
    if (matchAge)
        headers.push_back({"MatchAge", matchAge});
    return headers;
}

int Search_BirthHourRow(int hour)
{
    if (hour < 0 || hour > 23)
        return 0;
    if (hour > 22)
        hour -= 24;
    for (int i = 0; i < 12; ++i)
        if (2 * i - 1 <= hour && hour < 2 * i + 1)
            return i + 1;
    return 0;
}
