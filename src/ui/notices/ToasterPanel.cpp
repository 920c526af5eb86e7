/*
 * Feeds toasts to a single window that is created on first use. A toast goes straight to the
 * window when that is ready and otherwise joins the queue, from which the window's ready event
 * takes the next. A refused toast comes back through the same enqueue path, and the update then
 * polls the screen until the window can be made ready again.
 */
#include "ui/notices/ToasterPanel.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(ToasterPanel, Component, toasterWindowPrefab);

namespace {

using State = ToasterWindow::ToasterState;

/// How long a screen has to allow toasts before those that were refused come.
constexpr float RETRY_SECONDS = 1;

} // namespace

void ToasterPanel::EnqueueToaster(const ToasterWindow::Options& options) {
    if (!m_toasterWindow)
        TryCreateToasterWindow();
    if (!m_toasterWindow)
        return Log::Warning("Toaster window is null!");
    if (!m_toasterWindow->IsToasterEnabled())
        return;
    if (m_toasterWindow->GetState() == State::Ready)
        return ShowToaster(options);
    m_toasterQueue.push_back(options);
    SetUpdating(true);
}

void ToasterPanel::ShowToaster(const ToasterWindow::Options& options) {
    if (m_toasterWindow)
        m_toasterWindow->ShowToaster(options);
}

void ToasterPanel::OnUpdate() {
    // Polling serves only the state `None`; in the other states the ready event moves the queue
    // on.
    if (m_toasterQueue.empty() || !m_toasterWindow || m_toasterWindow->GetState() != State::None)
        return SetUpdating(false);
    if (!m_toasterWindow->CanActiveScreenDisplayToaster())
        return;
    Log::Warning("Remaining toasts {}", m_toasterQueue.size());
    if (m_retry.Every(RETRY_SECONDS))
        m_toasterWindow->OnCooldownComplete();
}

void ToasterPanel::TryCreateToasterWindow() {
    if (!toasterWindowPrefab)
        return Log::Warning("Toaster window prefab is null!");
    m_toasterWindow = toasterWindowPrefab.Instantiate<ToasterWindow>(&node());
    if (!m_toasterWindow)
        return;
    // Hidden before the listeners are attached, so the ready event that this raises does not reach
    // the panel.
    m_toasterWindow->InstantHide();
    Listen(m_toasterWindow->readyEvent, &ToasterPanel::OnToasterReadyEvent);
    Listen(m_toasterWindow->refusedEvent, &ToasterPanel::EnqueueToaster);
}

void ToasterPanel::OnToasterReadyEvent() {
    if (m_toasterQueue.empty())
        return;
    // Taken out before it is shown, because a refusal appends to this same queue during the call.
    const ToasterWindow::Options next = std::move(m_toasterQueue.front());
    m_toasterQueue.pop_front();
    ShowToaster(next);
}
