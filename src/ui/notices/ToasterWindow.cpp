/*
 * Runs one toast through a chain of states: slide in, display, slide out, cooldown and back to
 * ready. Each step starts a tween or delay whose completion calls the next step. The
 * configuration, fetched on demand, decides whether toasts are enabled, how long the display and
 * the pause last, and which screens bar a toast.
 */
#include "ui/notices/ToasterWindow.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ViewBinding.h"
#include "engine/text/UpperCase.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/config/ConfigManager.h"
#include "framework/platform/SystemInfoHelper.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/notices/ToasterConfig.h"

DESCRIBE(ToasterWindow, Component, canvasGroup, titleText, descriptionText, icon, tweenInTime, tweenOutTime,
         iPhoneXTopOffset, OnClick);

namespace {

void ShowUnlessEmpty(Label* label, const std::string& text) {
    if (!label)
        return;
    label->SetText(text);
    label->node().SetActive(!text.empty());
}

} // namespace

void ToasterWindow::ShowToaster(const Options& options) {
    if (!IsToasterEnabled())
        return;
    if (!CanShowToaster()) {
        // `Ready` must be left before the event is raised. The panel answers by enqueueing the
        // toast again, and would show it at once to a ready window, which would refuse it again
        // without end. A busy window keeps its state, since its own chain leads back to `Ready`.
        if (m_state == ToasterState::Ready)
            m_state = ToasterState::None;
        return refusedEvent(options);
    }
    Populate(options);
    TweenIn();
}

void ToasterWindow::InstantHide() {
    Park();
    OnCooldownComplete();
}

void ToasterWindow::OnCooldownComplete() {
    // Set before the event, because the panel may show the next toast from inside it and that
    // requires `Ready`.
    m_state = ToasterState::Ready;
    readyEvent();
}

bool ToasterWindow::IsToasterEnabled() {
    const ToasterConfig* config = GetConfig();
    return config && config->IsEnabled();
}

bool ToasterWindow::CanActiveScreenDisplayToaster() {
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    // The order matters: `IsToasterEnabled` loads `m_config`, which the right side dereferences.
    // Without an active screen, the board's name is tested instead.
    return IsToasterEnabled() && !m_config->IsScreenInBlackList(screen ? screen->className() : MAIN_SCREEN_NAME);
}

const ToasterConfig* ToasterWindow::GetConfig() {
    // A fetch that gave null is tried again on the next call.
    if (!m_config)
        m_config = ConfigManager::instance().GetConfig<ToasterConfig>();
    return m_config.get();
}

void ToasterWindow::Populate(const Options& options) {
    ShowUnlessEmpty(titleText, UpperCase(options.title));
    ShowUnlessEmpty(descriptionText, options.description);
    if (icon) {
        icon->sprite = options.sprite;
        icon->node().SetActive(options.sprite != nullptr);
    }
}

void ToasterWindow::TweenIn() {
    Tween::CancelAll(node());
    m_state = ToasterState::TweeningIn;
    SetInteractive(true);
    // With the default offset the window comes to rest at y -80 instead of 0 where the buffer can
    // be shown.
    const float y = Vazorodo::SystemInfoHelper::CanShowScreenTopBuffer() ? iPhoneXTopOffset : 0;
    Tween::MoveY(node(), y, tweenInTime).SetEase(Ease::OutBounce).Unscaled().OnComplete(Guard(&ToasterWindow::Display));
}

void ToasterWindow::Display() {
    m_state = ToasterState::Displaying;
    Tween::Delay(*this, m_config->displayTime, Guard(&ToasterWindow::TweenOut));
}

void ToasterWindow::TweenOut() {
    m_state = ToasterState::TweeningOut;
    const Tween slide = Tween::MoveY(node(), WINDOW_HIDE_TWEEN_Y, tweenOutTime).SetEase(Ease::OutExpo).Unscaled();
    slide.OnComplete(Guard(&ToasterWindow::CoolDown));
}

void ToasterWindow::CoolDown() {
    Park();
    m_state = ToasterState::Cooldown;
    Tween::Delay(*this, m_config->cooldownTime, Guard(&ToasterWindow::OnCooldownComplete));
}

// Leaves `m_state` alone, so callers must set the state that follows.
void ToasterWindow::Park() {
    Tween::CancelAll(node());
    node().SetPosition({node().position().x, WINDOW_HIDE_TWEEN_Y});
    SetInteractive(false);
    if (icon)
        icon->sprite = nullptr;
}

void ToasterWindow::SetInteractive(bool interactive) {
    if (canvasGroup)
        canvasGroup->interactable = canvasGroup->blocksRaycasts = interactive;
}
