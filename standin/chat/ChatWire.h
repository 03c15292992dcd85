// The chat server's side of the PPCP vocabulary: reading the values of a
// received message and building the messages it sends. Pure computation.
#pragma once

#include "PPCPParser.h"

#include <memory>
#include <string>

typedef std::shared_ptr<const std::string> ChatText;

// The text of key, or false when the message does not carry it.
bool Wire_Text(const CPPCPParser& message, const char* key, std::string* value);
// The text of key, "" when missing.
std::string Wire_TextOr(const CPPCPParser& message, const char* key);
// The number of key, or false when missing.
bool Wire_Number(const CPPCPParser& message, const char* key, int* value);

// One message to a client, written with its item-length field as the
// clients write theirs.
class CWireMessage {
public:
    explicit CWireMessage(const char* command) : m_Message(command, nullptr, 0) {}

    CWireMessage& Add(const char* key, const std::string& value);
    CWireMessage& Add(const char* key, int value);
    // key followed by the decimal index, as the list replies name their rows.
    CWireMessage& AddIndexed(const char* key, int index, const std::string& value);
    CWireMessage& AddIndexed(const char* key, int index, int value);
    ChatText Text();

private:
    CPPCPParser m_Message;
};

// A received message, changed with SetValue, written anew with its
// item-length field.
ChatText Wire_Rebuild(CPPCPParser* message);
