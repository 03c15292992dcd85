#include "ReportThrottle.h"

CReportThrottle::CReportThrottle(uint32_t intervalMs)
    : m_Interval(intervalMs), m_Last(0), m_HasReported(false)
{
}

bool CReportThrottle::ShouldReport(uint32_t now)
{
    uint32_t last = m_Last.load();
    // Unsigned difference: right across the clock's wrap as well.
    if (m_HasReported.load() && now - last < m_Interval)
        return false;
    // Of threads racing for the same report, one wins.
    if (!m_Last.compare_exchange_strong(last, now))
        return false;
    m_HasReported.store(true);
    return true;
}
