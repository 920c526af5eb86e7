/*
 * Polls a yes-or-no answer through a routine that may span frames and mirrors it as a dot on the
 * component's node. Each update leaves a running refresh alone, or starts a new one once the
 * interval has passed or a refresh was forced.
 */
#include "ui/notices/BaseNotificationDot.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "framework/game/GameManager.h"
#include "ui/notices/NotificationDotUtil.h"

DESCRIBE(BaseNotificationDot, Component, overrideDisplay);

void BaseNotificationDot::OnUpdate() {
    if (!GameManager::IsReady() || m_refresh.running())
        return;
    // Reached only while no refresh runs, so a request made during one stays pending and starts
    // another afterwards.
    if (std::exchange(m_forceRefreshOnNextUpdate, false))
        m_interval.Restart();
    else if (!m_interval.Every(GetRefreshInterval()))
        return;
    m_refresh = StartRoutine(Refresh());
}

Routine BaseNotificationDot::Refresh() {
    ++m_refreshCount;
    const double start = Time::realtime();
    shouldShowRedDotResult = false;
    co_await ShouldShowRedDot();

    m_displayRedDot = shouldShowRedDotResult;
    if (!overrideDisplay && m_displayRedDot != (m_redDot != nullptr))
        m_redDot = NotificationDotUtil::SetNotificationDotVisibility(&node(), m_displayRedDot);
    // Running mean: after one refresh of 2 s, a second of 4 s adds (4 - 2) / 2 and gives 3.
    m_averageRefreshDuration += (Time::realtime() - start - m_averageRefreshDuration) / m_refreshCount;
}
