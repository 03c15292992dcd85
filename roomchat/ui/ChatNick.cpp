#include "ChatNick.h"

NickCheck ChatNick_Check(const std::string& typed, std::string* nick)
{
    const size_t first = typed.find_first_not_of(' ');
    const size_t last = typed.find_last_not_of(' ');
    *nick = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    if (nick->empty() || nick->size() > 30)
        return kNickLength;
    if (nick->find(' ') != std::string::npos)
        return kNickSpace;
    return kNickGood;
}
