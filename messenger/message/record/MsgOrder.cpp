#include "MsgOrder.h"

#include "rdflib.h"

#include <cstdlib>
#include <cstring>

namespace {

bool SplitHiddenTime(const char* text, long* seconds, long* ticks)
{
    if (!text || !*text || !strchr(text, ':'))
        return false;
    *seconds = strtol(text, nullptr, 10);
    *ticks = strtol(strchr(text, ':') + 1, nullptr, 10);
    return true;
}

int Sign(long value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

int Msg_CompareTime(RDF_Resource a, RDF_Resource b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    long secondsA, ticksA, secondsB, ticksB;
    if (SplitHiddenTime(RDF_GetProperty(a, "HiddenTime"), &secondsA, &ticksA) &&
        SplitHiddenTime(RDF_GetProperty(b, "HiddenTime"), &secondsB, &ticksB))
        return secondsA != secondsB ? Sign(secondsA - secondsB) : Sign(ticksA - ticksB);
    const char* timeA = RDF_GetProperty(a, "Time");
    const char* timeB = RDF_GetProperty(b, "Time");
    if (!timeA || !*timeA || !timeB || !*timeB)
        return 0;
    return strcmp(timeA, timeB);
}
