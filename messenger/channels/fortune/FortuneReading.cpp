#include "FortuneReading.h"

#include "Age.h"
#include "BuddyItemsIds.h"
#include "Contact.h"
#include "FortuneCompat.h"
#include "FortuneIds.h"
#include "FortuneViews.h"
#include "LangResIds.h"
#include "MainState.h"
#include "OnlineOptions.h"
#include "PaneLink.h"
#include "PresenceNotices.h"
#include "ResString.h"
#include "SessionLink.h"
#include "SkinRes.h"
#include "TreeItem.h"
#include "rdflib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const WPARAM kEditOwnProfile = 40346;
const int kMostPersons = 100;
const size_t kBestCount = 12;
const unsigned kFortuneNoticeParam = 0x200;
const unsigned kFortuneNoticeContent = 0x206;

const char* EitherProperty(RDF_Resource resource, const char* first, const char* second)
{
    const char* value = resource ? RDF_GetProperty(resource, first) : nullptr;
    return value ? value : resource ? RDF_GetProperty(resource, second) : nullptr;
}

bool IsUsableBirth(const char* text)
{
    return text && strlen(text) >= FORTUNE_BIRTH_DIGITS;
}

int GenderOf(RDF_Resource resource)
{
    const char* gender = EitherProperty(resource, "Sex", "Gender");
    return gender ? atoi(gender) : 0;
}

// The record of a reading, with the age, name and id the views show.
bool MakeRecord(const Fortune_PersonStruct& person, Fortune_CompatRecord* record)
{
    memset(record, 0, sizeof *record);
    if (!Fortune_FillCompatRecord(&person, record))
        return false;
    snprintf(record->Age, sizeof record->Age, "%d", Util_AgeFromDate(person.Year, person.Month, person.Day));
    snprintf(record->Name, sizeof record->Name, "%s", person.Name);
    snprintf(record->Id, sizeof record->Id, "%s", person.Id);
    return true;
}

// The user as the views show it: login id and nickname with the own
// birthday and gender.
void InitUser(Fortune_PersonStruct* user, const char* birthday, int gender)
{
    const char* id = Session_GetLoginId();
    Fortune_InitPerson(user, id ? id : "", Session_GetNickName(), birthday, gender, nullptr);
}

// The user of a ranking: the birthday of the online-search options.
bool InitRankingUser(Fortune_PersonStruct* user)
{
    RDF_Resource options = RDF_GetResource(RDFLib_GetDB(), "QP:OnlineOption", 0);
    const char* birthday = options ? RDF_GetProperty(options, "Birthday") : nullptr;
    if (!IsUsableBirth(birthday))
        return false;
    InitUser(user, birthday, 0);
    return true;
}

// The scored candidates of a search result, best mean first; empty when
// the user cannot be read. A candidate whose birth text names no calendar
// date is passed over: it would fail the scoring of all the others.
std::vector<Fortune_PersonStruct> RankCandidates(RDF_Resource results, bool setGender)
{
    std::unique_ptr<Fortune_PersonStruct> user(new Fortune_PersonStruct);
    if (!results || !InitRankingUser(user.get()))
        return {};
    const char* otherGender = Search_GetOwnGender() == 1 ? "2" : "1";
    std::vector<Fortune_PersonStruct> persons;
    Fortune_CompatRecord record;
    RDF_Cursor children = RDF_GetChildren(results);
    while (RDF_Resource child = children ? RDF_Next(children) : nullptr) {
        if (static_cast<int>(persons.size()) >= kMostPersons)
            break;
        const char* birthday = RDF_GetProperty(child, "Birthday");
        if (!IsUsableBirth(birthday))
            continue;
        persons.emplace_back();
        Fortune_InitPerson(&persons.back(), "", "", birthday, 0, child);
        if (!Fortune_FillCompatRecord(&persons.back(), &record)) {
            persons.pop_back();
            continue;
        }
        if (setGender)
            RDF_SetProperty(child, "Gender", otherGender);
    }
    if (children)
        RDF_DisposeCursor(children);
    if (persons.empty() ||
        !Fortune_ShowGroupView(nullptr, nullptr, user.get(), persons.data(), static_cast<int>(persons.size()), 0))
        return {};
    std::stable_sort(persons.begin(), persons.end(), [](const Fortune_PersonStruct& a, const Fortune_PersonStruct& b) {
        return a.Results[FORTUNE_SLOT_MEAN] > b.Results[FORTUNE_SLOT_MEAN];
    });
    if (persons.size() > kBestCount)
        persons.resize(kBestCount);
    return persons;
}

// 0 when the own birthday or gender is missing, after offering to enter it.
bool OwnBirthdayOrAsk(const char** birthday, int* gender)
{
    *birthday = Search_GetOwnBirthday();
    *gender = Search_GetOwnGender();
    if (*birthday && strlen(*birthday) > 9 && *gender != 0)
        return true;
    if (MessageBoxA(Main_GetWindow(), Util_GetResString(IDS_TREE_NEED_BIRTHDAY, 1),
                    Util_GetResString(IDS_BOX_CAPTION, 1), MB_YESNO) == IDYES)
        PostMessageA(Main_GetWindow(), WM_COMMAND, kEditOwnProfile, 0);
    return false;
}

}  // namespace

int Fortune_ShowCoupleView(HWND owner, HINSTANCE resources, const Fortune_PersonStruct* user,
                           Fortune_PersonStruct* other, int show)
{
    std::unique_ptr<Fortune_CompatRecord[]> records(new Fortune_CompatRecord[2]);
    if (!MakeRecord(*user, &records[0]) || !MakeRecord(*other, &records[1]))
        return 0;
    if (show) {
        Fortune_ShowPairView(owner, resources, &records[0], &records[1]);
        return 1;
    }
    Fortune_CompatResults results = {};
    Fortune_CompatScores(&records[0], &records[1], &results);
    Fortune_StoreResults(other, &results);
    return 1;
}

int Fortune_ShowGroupView(HWND owner, HINSTANCE resources, const Fortune_PersonStruct* user,
                          Fortune_PersonStruct* persons, int count, int show)
{
    std::vector<Fortune_CompatRecord> records(static_cast<size_t>(count > 0 ? count : 0) + 1);
    if (!MakeRecord(*user, &records[0]))
        return 0;
    for (int i = 0; i < count; ++i)
        if (!MakeRecord(persons[i], &records[static_cast<size_t>(i) + 1]))
            return 0;
    if (show) {
        Fortune_ShowGroupDialog(owner, resources, &records[0], records.data() + 1, count);
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        Fortune_CompatResults results = {};
        Fortune_CompatScores(&records[0], &records[static_cast<size_t>(i) + 1], &results);
        Fortune_StoreResults(&persons[i], &results);
    }
    return 1;
}

int Fortune_ShowCompatibility(HWND owner, const char* id, RDF_Resource resource)
{
    const char* birthday = nullptr;
    int gender = 0;
    if (!OwnBirthdayOrAsk(&birthday, &gender))
        return 0;
    std::unique_ptr<Fortune_PersonStruct[]> persons(new Fortune_PersonStruct[2]);
    Fortune_PersonStruct* user = &persons[0];
    Fortune_PersonStruct* other = &persons[1];
    InitUser(user, birthday, gender);
    const char* birth = EitherProperty(resource, "Birthdate", "Birthday");
    if (!birth) {
        Fortune_InitPerson(other, id, "", nullptr, 0, resource);
    } else if (!IsUsableBirth(birth)) {
        MessageBoxA(owner, Util_GetResString(IDS_TREE_NO_BIRTHDATE, 1), Util_GetResString(IDS_BOX_CAPTION, 1), MB_OK);
        return 0;
    } else {
        Fortune_InitPerson(other, id, RDF_GetProperty(resource, "NickName"), birth, GenderOf(resource), resource);
    }
    if (!Fortune_ShowBirthdateDialog(owner, other))
        return 0;
    return Fortune_ShowCoupleView(owner, GetResourceHandle(), user, other, 1);
}

int Fortune_CompatWithBuddyItem(CTreeItem* item)
{
    CContact* contact = item ? Contact_FromResource(item->GetResource()) : nullptr;
    if (!contact)
        return 0;
    return Fortune_ShowCompatibility(Main_GetWindow(), contact->GetId(), item->GetResource());
}

int Fortune_CompatWithContact(const char* id, RDF_Resource resource)
{
    return Fortune_ShowCompatibility(Main_GetWindow(), id, resource);
}

int Fortune_CompatWithId(HWND owner, const char* id)
{
    if (!id || !*id)
        return 0;
    return Fortune_ShowCompatibility(owner, id, RDF_GetBuddyResource(id, 1));
}

int Fortune_CompatWithGroup(CTreeItem* group)
{
    const char* birthday = Search_GetOwnBirthday();
    if (!group || !IsUsableBirth(birthday))
        return 0;
    std::unique_ptr<Fortune_PersonStruct> user(new Fortune_PersonStruct);
    InitUser(user.get(), birthday, Search_GetOwnGender());
    std::vector<Fortune_PersonStruct> persons;
    for (CTreeItem* item = group->GetFirstChild(); item && static_cast<int>(persons.size()) < kMostPersons;
         item = item->GetNextSibling()) {
        RDF_Resource resource = item->GetResource();
        CContact* contact = Contact_FromResource(resource);
        const char* birth = EitherProperty(resource, "Birthdate", "Birthday");
        if (!contact || !IsUsableBirth(birth))
            continue;
        persons.emplace_back();
        Fortune_InitPerson(&persons.back(), contact->GetId(), RDF_GetProperty(resource, "NickName"), birth,
                           GenderOf(resource), resource);
    }
    return Fortune_ShowGroupView(Main_GetWindow(), GetResourceHandle(), user.get(), persons.data(),
                                 static_cast<int>(persons.size()), 1);
}

int Fortune_AddBestMatches(CChannelPane* pane, HTREEITEM folder, RDF_Resource results)
{
    const std::vector<Fortune_PersonStruct> best = RankCandidates(results, true);
    for (const Fortune_PersonStruct& person : best)
        PaneLink_AddItem(pane, folder, person.Resource, TVI_LAST);
    return best.empty() ? 0 : 1;
}

int Fortune_QueryBestMatches(RDF_Resource results)
{
    const std::vector<Fortune_PersonStruct> best = RankCandidates(results, false);
    for (const Fortune_PersonStruct& person : best)
        Presence_NotifyBuddy(kFortuneNoticeParam, kFortuneNoticeContent, person.Resource, 1);
    return best.empty() ? 0 : 1;
}

int Fortune_ScoreText(char* text, size_t size, RDF_Resource buddy)
{
    std::unique_ptr<Fortune_PersonStruct[]> persons(new Fortune_PersonStruct[2]);
    CContact* contact = buddy ? Contact_FromResource(buddy) : nullptr;
    const char* birthday = buddy ? RDF_GetProperty(buddy, "Birthday") : nullptr;
    if (!text || !size || !contact || !InitRankingUser(&persons[0]) ||
        !Fortune_InitPerson(&persons[1], contact->GetId(), contact->GetNickName(1), birthday, 0, buddy) ||
        !Fortune_ShowCoupleView(nullptr, nullptr, &persons[0], &persons[1], 0))
        return 0;
    const int mean = persons[1].Results[FORTUNE_SLOT_MEAN];
    static const int kFloors[] = {94, 89, 84, 79, 74, 69, 64, 59};
    unsigned id = IDS_FORTUNE_GRADE_WORST;
    for (unsigned i = 0; i < sizeof kFloors / sizeof kFloors[0]; ++i)
        if (mean > kFloors[i]) {
            id = IDS_FORTUNE_GRADE_BEST + i;
            break;
        }
    snprintf(text, size, "%s", Util_GetResString(id, 1));
    return 1;
}
