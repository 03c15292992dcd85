// The message record as it travels: one `child` element whose attributes
// are the record's properties, its id, and the document that wraps it.
// Pure computation.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>

// What one sent record says. Texts may be null (written empty).
struct CMsgFields {
    const char* SenderId = nullptr;     // "Fromid": the full id
    const char* RecipientId = nullptr;  // "Toid": as the caller gave it
    const char* LoginName = nullptr;    // "From" is its part before '@'
    const char* NickName = nullptr;
    const char* TypeWord = nullptr;     // "MsgType"
    int NetworkId = 0;                  // "IsPrivateIP" of the sender
    int BuddyType = 0;
    const char* Content = nullptr;      // plain text; sent as base64
    const char* Extra = nullptr;        // ready attribute text, or null
    const char* Attach = nullptr;
    // A file offer: "Attach" becomes OwnUrl + "/File/" + base64(Attach).
    int FileOffer = 0;
    const char* OwnUrl = nullptr;
};

// "%s%d" of the sender and the seconds, followed by "_" and a counter of
// the run, so that two records of one second stay two.
std::string Msg_MakeRecordId(const char* senderId, long long seconds);
// A number that no earlier call of this run returned.
unsigned Msg_NextSerial(void);

// "%Y-%m-%d %H:%M" of the local time.
std::string Msg_FormatTime(time_t when);

// The wire form: attributes in their fixed order, every value escaped.
std::string Msg_BuildElement(const CMsgFields& fields, const std::string& recordId, const std::string& timeText);

// A text as an attribute value: escaped like the store's writer, so that a
// typed text comes back unchanged ("" for null).
std::string Msg_EscapeValue(const char* text);
// name="value" and a blank; the value must be escaped already.
void Msg_AppendAttribute(std::string* out, const char* name, const std::string& value);

// The element inside a ResultList document, as peers, the echo and the
// store read it.
std::string Msg_WrapResultList(const std::string& elements);

// The part of an id before its first '@' ("" for null).
std::string Msg_PartBeforeAt(const char* id);
// An id of exactly eight digits with the numeric-id domain appended; any
// other id as it stands ("" for null).
std::string Msg_QualifyNumericId(const char* id);
// The decimal value, 0 for null or empty.
int Msg_AtoiOrZero(const char* text);
// Standard base64 of the text's bytes.
std::string Msg_Base64(const char* text, size_t length);
// The bytes a base64 text stands for; false when it is not base64.
bool Msg_DecodeBase64(const char* text, std::string* bytes);
