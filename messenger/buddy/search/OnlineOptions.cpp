#include "OnlineOptions.h"

#include "Age.h"
#include "MainState.h"
#include "RdfRequest.h"
#include "SearchTables.h"
#include "ServiceConfig.h"
#include "Session.h"
#include "rdflib.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const UINT kRegistrationReply = 40094;

RDF_Resource Options(int create)
{
    return RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", create);
}

bool IsSet(const char* value)
{
    return value && strcmp(value, "Set") == 0;
}

}  // namespace

int Search_ReadOnlineOptions(COnlineOption* record)
{
    *record = COnlineOption();
    RDF_Resource options = Options(0);
    const char* random = RDF_GetProperty(options, "RandomOption");
    if (!random)
        return 0;
    record->RandomOption = _stricmp(random, "Set") == 0 ? 1 : 0;
    const struct {
        const char* Name;
        int* Field;
    } fields[] = {{"OpGender", &record->OpGender},         {"OpAge", &record->OpAge},
                  {"OpRegion", &record->OpRegion},         {"OpOccupation", &record->OpOccupation},
                  {"OpHobby", &record->OpHobby},           {"OpStyle", &record->OpStyle},
                  {"MyGender", &record->MyGender},         {"MyAge", &record->MyAge},
                  {"MyRegion", &record->MyRegion},         {"MyOccupation", &record->MyOccupation},
                  {"MyHobby", &record->MyHobby},           {"MyStyle", &record->MyStyle}};
    for (const auto& field : fields)
        if (const char* value = RDF_GetProperty(options, field.Name))
            *field.Field = atoi(value);
    return record->RandomOption;
}

int Search_BuildOnlineRegistration(CRdfRequest** out)
{
    RDF_Resource options = Options(1);
    OnlineRegistration registration;
    registration.Set = IsSet(RDF_GetProperty(options, "OnlineOption"));
    if (registration.Set) {
        const char* nick = g_Session.GetNickName();
        registration.NickName = nick ? nick : "";
        registration.RealName = RDF_GetProperty(options, "RealName");
        Search_ReadOnlineOptions(&registration.Options);
        registration.Birthday = RDF_GetProperty(options, "Birthday");
        registration.BirthdayBand = Search_AgeBandOfBirthday(registration.Birthday);
        registration.RealAge = registration.Birthday ? Util_AgeFromBirthText(registration.Birthday) : 0;
        registration.MatchSet = IsSet(RDF_GetProperty(options, "MatchOption"));
        registration.MatchAge = RDF_GetProperty(options, "OpMatchAge");
        registration.MyGender = RDF_GetProperty(options, "MyGender");
    }
    CRdfRequest* request = new (std::nothrow) CRdfRequest("", 0);
    if (!request) {
        *out = nullptr;
        return 0;
    }
    request->SetOwner(Main_GetWindow(), WM_COMMAND, kRegistrationReply);
    request->SetMode(kNetModeSilent);
    request->AddHeader("Operation", Search_RegistrationOperation(registration).c_str());
    request->AddPostText(Search_RegistrationBody(registration).c_str());
    *out = request;
    return 1;
}

int Search_AgeBandOfBirthday(const char* birthday)
{
    return birthday ? Search_AgeBand(Util_AgeFromBirthText(birthday)) : 0;
}

int Search_GetMatchAge(void)
{
    RDF_Resource options = Options(0);
    if (const char* band = RDF_GetProperty(options, "OpMatchAge"))
        return atoi(band);
    return Search_GetOwnAgeBand();
}

int Search_GetOwnAgeBand(void)
{
    return Search_AgeBandOfBirthday(Search_GetOwnBirthday());
}

const char* Search_GetOwnBirthday(void)
{
    return RDF_GetProperty(Options(0), "Birthday");
}

int Search_GetOwnGender(void)
{
    const char* gender = RDF_GetProperty(Options(0), "MyGender");
    if (!gender)
        return 0;
    if (gender[0] == 'M')
        return 1;
    if (gender[0] == 'F')
        return 2;
    return atoi(gender);
}
