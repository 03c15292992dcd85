#include "LaterStep.h"

#include <utility>

CLaterStep::CLaterStep(std::function<void()> step) : m_Step(std::move(step)), m_Posted(false)
{
    Register(reinterpret_cast<UINT_PTR>(this), WSC_KIND_LATER);
}

CLaterStep::~CLaterStep()
{
    Deregister(reinterpret_cast<UINT_PTR>(this), WSC_KIND_LATER);
}

bool CLaterStep::PutOff()
{
    if (!m_Posted && HIWORD(GetQueueStatus(QS_POSTMESSAGE)))
        m_Posted = PostMessageA(GetEventWindow(), WSC_MSG_LATER, reinterpret_cast<WPARAM>(this), 0) != 0;
    return m_Posted;
}

void CLaterStep::WinsockEventCallback(HWND, UINT, WPARAM, LPARAM)
{
    m_Posted = false;
    m_Step();
}
