// A step put off until the socket notices already queued on the event window
// have been handled, so that what they bring is done in the same step: under
// load, many members' lines go out in one send per member instead of one
// send per member for each line.
#pragma once

#include "WinsockEvents.h"

#include <functional>

class ROOMCHATLIB_API CLaterStep : public CWinsockEventCallback {
public:
    explicit CLaterStep(std::function<void()> step);
    ~CLaterStep() override;
    CLaterStep(const CLaterStep&) = delete;
    CLaterStep& operator=(const CLaterStep&) = delete;

    // True when the step waits behind queued notices (posted now or
    // before); false when no notice is queued or posting failed, and the
    // caller should do the work at once. Asking the queue is a Wine server
    // call, so a posted step does not ask again.
    bool PutOff();
    void WinsockEventCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<void()> m_Step;
    bool m_Posted;
};
