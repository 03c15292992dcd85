#include "OnlineQueries.h"

#include <cstdlib>

namespace {

// The service reads 255 where nothing was chosen.
std::string Coded(int value)
{
    return std::to_string(value == 0 ? 255 : value);
}

// A body line ends at CR LF: a value cannot carry one into another line.
std::string Line(const char* name, const std::string& value)
{
    std::string text = value;
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return std::string(name) + ":" + text + "\r\n";
}

}  // namespace

std::string Search_RegistrationOperation(const OnlineRegistration& registration)
{
    return registration.Set ? "Set" : "Unset";
}

std::string Search_RegistrationBody(const OnlineRegistration& r)
{
    if (!r.Set)
        return "id:Dummy";
    const COnlineOption& o = r.Options;
    std::string body = Line("NickName", r.NickName);
    if (r.RealName)
        body += Line("RealName", r.RealName);
    body += Line("MyGender", Coded(o.MyGender)) + Line("MyRegion", Coded(o.MyRegion)) +
            Line("MyOccupation", Coded(o.MyOccupation)) + Line("MyHobby", Coded(o.MyHobby)) +
            Line("MyStyle", Coded(o.MyStyle));
    if (o.RandomOption)
        body += Line("OpGender", Coded(o.OpGender)) + Line("OpAge", Coded(o.OpAge)) +
                Line("OpRegion", Coded(o.OpRegion)) + Line("OpOccupation", Coded(o.OpOccupation)) +
                Line("OpHobby", Coded(o.OpHobby)) + Line("OpStyle", Coded(o.OpStyle));
    if (r.Birthday)
        body += Line("MyAge", std::to_string(r.BirthdayBand)) + Line("MyBirthday", r.Birthday) +
                Line("MyRealAge", std::to_string(r.RealAge));
    if (r.MatchSet) {
        if (r.MatchAge)
            body += Line("MatchAge", r.MatchAge);
        body += Line("MatchGender", !r.MyGender || atoi(r.MyGender) == 1 ? "2" : "1");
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
