// What a POP3 session learns of a mailbox, and the ResultList document
// netlib hands back for it (the form is described in netlib.h).
// Pure computation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum Pop3ReplyKind { POP3_REPLY_BAD = -1, POP3_REPLY_ERR = 0, POP3_REPLY_OK = 1 };

// The status word of a reply line: "+OK..." or "-ERR...".
Pop3ReplyKind POP3_ReplyKind(const std::string& line);

class CPop3Mailbox {
public:
    // The "+OK count size" line of STAT.
    bool SetStat(const std::string& line);
    // One "number size" line of LIST; numbers must be new.
    bool AddListLine(const std::string& line);
    // One "number id" line of UIDL, for a number LIST gave.
    bool AddUidlLine(const std::string& line);
    std::string BuildReply() const;

private:
    struct Message {
        uint32_t Number;
        uint64_t Size;
        std::string Uidl;
    };
    Message* Find(uint32_t number);

    uint32_t m_Count = 0;
    uint64_t m_Size = 0;
    std::vector<Message> m_Messages;
};
