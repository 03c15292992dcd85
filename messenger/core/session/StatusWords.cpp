#include "StatusWords.h"

namespace {

const char* const kOwnStatusNames[] = {"Offline", "Online", "Busy", "Sad", "Absent", "Waiting"};

}  // namespace

const char* Presence_StatusName(int ownStatus)
{
    const int count = static_cast<int>(sizeof kOwnStatusNames / sizeof kOwnStatusNames[0]);
    return ownStatus >= 0 && ownStatus < count ? kOwnStatusNames[ownStatus] : nullptr;
}
