#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "engine/scene/Throttle.h"
#include "ui/notices/ToasterWindow.h"

/// The layer of the toasts, which wait in a queue and appear one at a time.
class ToasterPanel : public Component {
public:
    void EnqueueToaster(const ToasterWindow::Options& options);
    /// Goes past the queue if the window is free.
    void ShowToaster(const ToasterWindow::Options& options);

    Template toasterWindowPrefab;

private:
    void OnUpdate() override;
    void TryCreateToasterWindow();
    void OnToasterReadyEvent();

    std::deque<ToasterWindow::Options> m_toasterQueue;
    Ref<ToasterWindow> m_toasterWindow;
    Throttle m_retry;
};
