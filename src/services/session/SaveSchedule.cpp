/*
 * Hands out at most one due save per call, the queued one first.
 */
#include "services/session/SaveSchedule.h"

// Only a negative time is due, because 0 also means that no such save is coming.
bool SaveSchedule::TakeDueSave(double now, double queuePeriod, double autoPeriod) {
    if (TimeUntilQueuedSave(now, queuePeriod) < 0) {
        m_queuedAt.reset();
        return true;
    }
    if (TimeUntilAutoSave(now, autoPeriod) < 0) {
        m_autoSavedAt = now;
        return true;
    }
    return false;
}

double SaveSchedule::TimeUntilQueuedSave(double now, double period) const {
    // Queued at 100 and saved at 104 with a period of 10, it is due after 114.
    return period > 0 && m_queuedAt ? std::max(*m_queuedAt, m_savedAt.value_or(0)) + period - now : 0;
}

double SaveSchedule::TimeUntilAutoSave(double now, double period) const {
    return period > 0 && !m_queuedAt ? std::max(m_autoSavedAt, m_savedAt.value_or(0)) + period - now : 0;
}
