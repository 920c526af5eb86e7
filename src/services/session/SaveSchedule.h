#pragma once

#include <algorithm>
#include <optional>

/// When the next save is due, in real seconds. A queued save waits until a whole period has passed without another
/// request or a save, and holds the periodic save back meanwhile.
class SaveSchedule {
public:
    void Queue(double now) { m_queuedAt = now; }
    void MarkSaved(double now) { m_savedAt = now; }

    /// True once for each save that falls due.
    bool TakeDueSave(double now, double queuePeriod, double autoPeriod);

    bool isQueued() const { return m_queuedAt.has_value(); }
    double TimeSinceLastSave(double now) const { return now - m_savedAt.value_or(now); }
    /// Each is 0 when no such save is coming, and negative once it is overdue.
    double TimeUntilQueuedSave(double now, double period) const;
    double TimeUntilAutoSave(double now, double period) const;

private:
    std::optional<double> m_queuedAt;
    std::optional<double> m_savedAt;
    double m_autoSavedAt = 0;
};
