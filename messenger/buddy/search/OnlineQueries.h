// What the online-search registration and the condition and match
// searches send, formed from the stored options. Pure computation.
#pragma once

#include <string>
#include <vector>

#include "SearchQueries.h"

// The working record of the options, in their stored order.
struct COnlineOption {
    int RandomOption;
    int OpGender, OpAge, OpRegion, OpOccupation, OpHobby, OpStyle;
    int MyGender, MyAge, MyRegion, MyOccupation, MyHobby, MyStyle;
};

// The row of the birth-hour list (1-12, each two hours from 23:00) that
// holds the hour of a stored birthday (0-23; 23 belongs to row 1); 0 for an
// hour outside the day.
int Search_BirthHourRow(int hour);

// "Name:value" and CR LF: one line of a body the service reads by lines;
// a line end inside the value becomes a blank.
std::string Search_BodyLine(const char* name, const std::string& value);

// What the registration tells the service, gathered from the store.
struct OnlineRegistration {
    bool Set = false;
    std::string NickName;
    const char* RealName = nullptr;
    COnlineOption Options = {};
    const char* Birthday = nullptr;
    int BirthdayBand = 0;
    int RealAge = 0;
    bool MatchSet = false;
    const char* MatchAge = nullptr;
    const char* MyGender = nullptr;
};

// "Operation" and the body of the registration.
std::string Search_RegistrationOperation(const OnlineRegistration& registration);
std::string Search_RegistrationBody(const OnlineRegistration& registration);
// The headers of the condition and match searches.
std::vector<SearchHeader> Search_ConditionHeaders(const COnlineOption& options, const char* birthday, int birthdayBand);
std::vector<SearchHeader> Search_MatchHeaders(int ownGender, const char* birthday, int birthdayBand,
                                              const char* matchAge);

