#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "ui/core/BaseViewBehaviour.h"

class BaseDialogFrame;

/// Base of every dialog. `DialogHelper` or `ViewManager::StackDialog` makes one from the template that has its class's
/// name, and shows it before the caller populates it.
class BaseDialog : public BaseViewBehaviour {
public:
    static constexpr float TWEEN_TIME = 0.15f;

    /// Raised when a dialog has left the stack. It is destroyed by then, but can still be read.
    static inline Event<BaseDialog&> OnDialogClosed;
    /// Raised when a dialog has been hidden beneath another.
    static inline Event<BaseDialog&> OnDialogHidden;

    /// The frame's node, when there is a frame.
    Node& root() const override;
    BaseDialogFrame* frame() const { return m_frame; }

    void Show(bool isUnstacking, bool isClosingActiveDialog);
    void Hide(bool forceTweenDisabled);
    /// A dialog closes once. From this call on it takes no input.
    void Close(bool skipTween = false);
    bool closing() const { return m_state != State::Open; }

    /// A frame shows it in upper case.
    void SetTitleText(const std::string& title);
    /// The text "DialogTitle_" + class name, or none.
    void SetDefaultTitleText();

    using BaseViewBehaviour::DisableSelectableComponents;
    void DisableSelectableComponents(bool disableCloseButton, bool showSpinner);
    void ReenableSelectableComponents() override;

    virtual void OnCloseButtonClick();
    void OnBackgroundPanelClick();
    void OnBackgroundPanelPress();
    /// Whether the back key does nothing while this dialog is on top.
    virtual bool IgnoresBackKey() const { return false; }
    /// The back key while this dialog is on top, when it answers the key itself: true if it did, and the dialogs stay.
    virtual bool AnswerBackKey() { return false; }
    /// Whether a tap at `point`, while this dialog is on top, passes over `target` in the stack of dialogs to reach
    /// what lies beneath.
    virtual bool LetsPointerThrough(const Node& /*target*/, Vec2 /*point*/) const { return false; }
    /// A press that this dialog let through is about to reach what lies beneath.
    virtual void OnPressedThrough() {}

    virtual void TrackNavEvent(const std::string& action, const std::string& subNavElementName = {},
                               const std::string& content = {});

    /// Added to the position, but only when there is a `maxHeight`.
    float xPositionOffset = 0;
    float yPositionOffset = 0;
    /// 0 is no cap.
    float maxWidth = 0;
    float maxHeight = 0;
    bool tweenDisabled = true;
    Template framePrefab;
    /// Used when there is no frame.
    Ref<Label> titleText;
    Ref<Button> closeButton;
    /// What the player must read, such as a warning: a narrator who speaks over the dialog keeps clear of them.
    std::vector<Ref<Node>> notices;
    /// What only shows what the dialog is about, such as its chest beside the words: a narrator may speak over it.
    Ref<Node> picture;
    /// A click on the background does not close the dialog.
    bool forceClose = false;
    /// A long press on the background does.
    bool closeOnPress = false;
    bool muteSound = false;
    bool backgroundEnabled = true;
    bool fadeInBackground = false;
    Color backgroundColor = Color::Black().WithAlpha(0.78f);

protected:
    /// On top again, without having been hidden.
    virtual void OnUnstacked() {}
    /// Fully shown, also after having been hidden. Without a tween this comes before the dialog is populated.
    virtual void OnOpened();
    virtual void OnHidden();
    /// Takes the dialog off the stack and destroys it. An override ends by calling this.
    virtual void OnClosed();

    void SetCloseButtonActive(bool active);
    void SetCloseButtonInteractable(bool interactable);
    void SetSpinnerActive(bool value);
    void SetAnalyticNavElementName(std::string navElementName) { m_navElementName = std::move(navElementName); }
    /// The owner for a routine that must go on while the dialog is hidden. It also outlasts the dialog.
    Component& StackOrSelf();
    /// Leaves "<class name>:<what>" in the remote log.
    void AddBreadcrumb(const std::string& what) const;

private:
    friend class BaseDialogFrame;
    friend class DialogPanel;

    enum class State { Open, Closing, Closed };

    bool Tweens() const;
    void SetDialogActive(bool active);
    void SetTakesInput(bool takesInput);
    void FinishClosing();
    void Pose(float scale, float alpha);
    /// Scales the dialog down, its ribbon and buttons included, until it fits the room that its panel gives it; a
    /// dialog that fits keeps its size. Its tweens scale it from there.
    void Fit();
    void PopIn(float delay);
    void PopOut(Action onComplete);

    Ref<BaseDialogFrame> m_frame;
    std::string m_navElementName;
    State m_state = State::Open;
    /// From the start of `Hide` to the next `Show`.
    bool m_hidden = false;
    Tween m_transition;
    /// The tween's share of the scale, and the share that makes the dialog fit.
    float m_poseScale = 1;
    float m_fitScale = 1;
};
