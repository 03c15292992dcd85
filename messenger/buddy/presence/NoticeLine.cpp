#include "NoticeLine.h"

#include <windows.h>

#include <map>
#include <string>

namespace {

struct CLine {
    CNoticeRequest* OnItsWay;
    CNoticeRequest* Waiting;
};

// By recipient id, in lower case; a line lives while a notice is on its way.
std::map<std::string, CLine> g_Lines;

std::string KeyOf(const CNetRequest* request)
{
    std::string key = request->GetTargetId();
    if (!key.empty())
        CharLowerBuffA(&key[0], static_cast<DWORD>(key.size()));
    return key;
}

}  // namespace

CNoticeRequest::~CNoticeRequest()
{
    const auto line = g_Lines.find(KeyOf(this));
    if (line == g_Lines.end() || line->second.OnItsWay != this)
        return;
    CNoticeRequest* next = line->second.Waiting;
    if (!next) {
        g_Lines.erase(line);
        return;
    }
    line->second = CLine{next, nullptr};
    next->SendInRounds();
}

void Presence_SendInLine(CNoticeRequest* request)
{
    CLine& line = g_Lines[KeyOf(request)];
    if (line.OnItsWay) {
        delete line.Waiting;
        line.Waiting = request;
        return;
    }
    line.OnItsWay = request;
    request->SendInRounds();
}
