#include "ChatWire.h"

#include <cstdlib>

bool Wire_Text(const CPPCPParser& message, const char* key, std::string* value)
{
    char* text = nullptr;
    int length = 0;
    if (!message.GetValue(key, &text, &length) || text == nullptr)
        return false;
    value->assign(text, static_cast<size_t>(length));
    return true;
}

std::string Wire_TextOr(const CPPCPParser& message, const char* key)
{
    std::string value;
    Wire_Text(message, key, &value);
    return value;
}

bool Wire_Number(const CPPCPParser& message, const char* key, int* value)
{
    return message.GetValue(key, value) != 0;
}

CWireMessage& CWireMessage::Add(const char* key, const std::string& value)
{
    // An empty value goes out as an empty value, not as a missing key.
    m_Message.AddValue(key, value.c_str(), value.empty() ? 0 : static_cast<int>(value.size()));
    return *this;
}

CWireMessage& CWireMessage::Add(const char* key, int value)
{
    m_Message.AddValue(key, value);
    return *this;
}

CWireMessage& CWireMessage::AddIndexed(const char* key, int index, const std::string& value)
{
    return Add((key + std::to_string(index)).c_str(), value);
}

CWireMessage& CWireMessage::AddIndexed(const char* key, int index, int value)
{
    return Add((key + std::to_string(index)).c_str(), value);
}

ChatText CWireMessage::Text()
{
    char* text = nullptr;
    int length = 0;
    m_Message.GetURL(&text, &length, 1);
    return std::make_shared<const std::string>(text, static_cast<size_t>(length));
}

ChatText Wire_Rebuild(CPPCPParser* message)
{
    char* text = nullptr;
    int length = 0;
    // A parser filled by SetURL keeps no text: this writes its parts anew.
    message->GetURL(&text, &length, 1);
    return std::make_shared<const std::string>(text, static_cast<size_t>(length));
}
