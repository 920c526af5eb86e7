#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

class CanvasGroup;
class Image;
class Label;
struct ToasterConfig;

/// A notice that slides in from the top of the screen, stays a while and slides out.
class ToasterWindow : public Component {
public:
    static constexpr float WINDOW_HIDE_TWEEN_Y = 300;
    static constexpr const char* MAIN_SCREEN_NAME = "MainScreen";

    struct Options {
        std::string title;
        std::string description;
        Sprite sprite;
    };

    /// In `None` the screen has refused a toast, and the window waits for the panel.
    enum class ToasterState { None, Ready, TweeningIn, Displaying, TweeningOut, Cooldown };

    /// Dropped while toasts are disabled.
    void ShowToaster(const Options& options);
    /// The next toast starts without a pause.
    void InstantHide();
    void OnClick() { InstantHide(); }
    void OnCooldownComplete();

    ToasterState GetState() const { return m_state; }
    bool IsToasterEnabled();
    bool CanActiveScreenDisplayToaster();
    bool CanShowToaster() { return m_state == ToasterState::Ready && CanActiveScreenDisplayToaster(); }

    Event<> readyEvent;
    /// Hands back a toast that cannot be shown now.
    Event<const Options&> refusedEvent;

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Image> icon;
    float tweenInTime = 0.5f;
    float tweenOutTime = 0.5f;
    float iPhoneXTopOffset = -80;

private:
    const ToasterConfig* GetConfig();
    void Populate(const Options& options);
    void TweenIn();
    void Display();
    void TweenOut();
    void CoolDown();
    void Park();
    void SetInteractive(bool interactive);

    std::shared_ptr<const ToasterConfig> m_config;
    ToasterState m_state = ToasterState::Ready;
};
