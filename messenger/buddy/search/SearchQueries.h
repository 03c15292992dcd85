// The requests the search pages send, formed from what the user entered.
// Every text grows as its input does: no criterion is cut or lost to a
// fixed buffer. Pure computation.
#pragma once

#include <string>
#include <vector>

// The reverse of form coding (Util_UrlEncodeString): '+' becomes a blank.
std::string Search_FormDecode(const char* text);

struct SearchHeader {
    std::string Name;
    std::string Value;
};

// The indexed user search: the edits as typed, the selected domain item
// (its text and its URL, both possibly empty), and the codes of the four
// choice lists (0: none).
struct IndexedSearchForm {
    std::string Id;
    std::string NickName;
    std::string RealName;
    std::string DomainText;
    std::string HomeDomain;
    int Age = 0;
    int Gender = 0;
    int Occupation = 0;
    int Region = 0;
    bool Vrel = false;
};

// 1 when the VREL edition would send it: an id, a name or a code is given.
int Search_IndexedHasCriterion(const IndexedSearchForm& form);
// The headers in the order they are sent, each only when it has a value.
std::vector<SearchHeader> Search_IndexedHeaders(const IndexedSearchForm& form);

// The fixed profile search: by name (id, nickname, name) or by profile
// (the occupation and hobby fragments); both add the age band and the
// gender and region fragments.
struct FixedOfflineForm {
    bool ByName = true;
    std::string Id;
    std::string NickName;
    std::string RealName;
    std::string Occupation;
    std::string Hobby;
    std::string Gender;
    std::string Region;
    int AgeCode = 0;
};

// 0 when a search by name names nobody (nothing is sent); else 1 with the
// whole URL.
int Search_FixedOfflineUrl(const std::string& base, const FixedOfflineForm& form, int currentYear, std::string* url);

// The chat-user search. The id is sought at the home domain.
struct ChatUserForm {
    std::string Id;
    std::string NickName;
    std::string RealName;
    std::string HomeDomain;
    int Age = 0;
    int Gender = 0;
    int Zone = 0;
};

std::string Search_ChatUserUrl(const std::string& base, const ChatUserForm& form);

// Appends one part of a built form's query: "?" before the first, "&"
// before the others.
void Search_AppendQueryPart(std::string* query, const std::string& part);

// What a chat-user result says of the room its user is in, as the service
// sent it (names form-coded).
struct ChatRoomValues {
    std::string IpAddr;
    std::string Port;
    std::string ServId;
    std::string CatId;
    std::string CateName;
    std::string RoomName;
    std::string MaxMembers;
    std::string RoomType;
    std::string InfoQueryUrl;
    std::string RoomId;
};

// The ppcp:// URL that joins the room, every value preceded by its length
// in bytes; "" when a value is missing.
std::string Search_ChatRoomUrl(const ChatRoomValues& room);
