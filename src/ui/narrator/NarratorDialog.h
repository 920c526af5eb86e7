#pragma once

#include <deque>
#include <optional>

#include "ui/dialogs/BaseDialog.h"
#include "ui/narrator/NarratorPanel.h"

/// A tutorial whose steps are the messages of a narrator.
class INarratorTutorial {
public:
    virtual ~INarratorTutorial() = default;
    virtual void CompleteCurrentStep() = 0;
    /// What its hands point at now. A tap on one of them goes past the narrator, whose messages are then all taken as
    /// heard: the player is doing what they ask.
    virtual std::vector<Ref<Node>> GetPointedTargets() const { return {}; }
    /// What the player must see along with what its hands point at: the building whose button a hand points at.
    virtual std::vector<Rect> GetPointedSubjects() const { return {}; }
};

/// A narrator with a speech bubble, who says a queue of messages one tap at a time.
class NarratorDialog : public BaseDialog {
public:
    /// The real seconds in which the bubble grows.
    static constexpr float DISPLAY_MESSAGE_DELAY = 0.3f;
    /// Between a raised bubble and what it makes way for, or the top of the screen.
    static constexpr float BUBBLE_MARGIN = 40;

    struct Options {
        std::string message;
        std::shared_ptr<NarratorPanel::Options> narratorOptions;
        /// Moves the narrator to the other side.
        bool flipNarrator = false;
        /// Stops game time until the dialog is gone.
        bool pauseGame = false;
        /// A tap counts only after `DISMISS_DELAY`.
        bool dismissDelay = true;
        bool tween = true;
        /// Told of every message that the player dismisses.
        Ref<INarratorTutorial> tutorial;
        /// Called when the last one is dismissed.
        Action onCloseCallback;
    };

    /// The record is rewritten for each queued message.
    void Populate(std::shared_ptr<Options> options);
    const std::shared_ptr<Options>& options() const { return m_options; }
    void Queue(std::string message, std::shared_ptr<NarratorPanel::Options> narratorOptions);
    bool IsEmpty() const { return m_queue.empty(); }

    void OnClick();
    bool IgnoresBackKey() const override { return true; }
    /// The dim around the bubble lets a tap through to what the tutorial's hands point at.
    bool LetsPointerThrough(const Node& target, Vec2 point) const override;
    void OnPressedThrough() override;

    float DISMISS_DELAY = 1;
    Ref<NarratorPanel> narratorPanel;
    /// Mirrored with the narrator; the texts lie inside it.
    Ref<Node> messageBackground;
    Ref<Label> messageText;
    Ref<Label> continueText;

protected:
    void OnUnstacked() override;
    void OnDestroy() override;
    /// Makes way for what a hand points at: the narrator steps to the other side, and the bubble rises above it and
    /// above the notices of the dialog or the screen it speaks over.
    void OnUpdate() override;

private:
    struct Line {
        std::string message;
        std::shared_ptr<NarratorPanel::Options> narratorOptions;
    };

    /// `shown` are the controls that hands point at, each with its hand; `read` what must stay readable.
    void MakeWayFor(const std::vector<Rect>& shown, const std::vector<Rect>& read);
    void SlideFigureClearOf(const std::vector<Rect>& shown);
    void SetBubbleOver(const Rect& picture, const std::vector<Rect>& kept);
    /// The dialog just beneath while this one is on top, if there is one.
    const BaseDialog* GetDialogBeneath() const;
    /// The bounds of the notices of the dialog just beneath, or of the screen when none is, that can be seen while this
    /// one is on top.
    std::vector<Rect> GetNoticesBeneath() const;
    /// How far the bubble must rise to clear all that is kept in sight.
    static float RiseClearOf(const Rect& bubble, const std::vector<Rect>& kept);
    /// Mirrors the narrator and the bubble where, on the other side, the bubble clears all that is kept in sight and
    /// the figure every control shown.
    bool StepAcrossClearOf(const std::vector<Rect>& shown, const std::vector<Rect>& kept);
    void Mirror();
    void ScaleBubble(float scale);
    void WaitForTap();
    void ShowNextMessage();
    void PlayVoice();

    std::shared_ptr<Options> m_options;
    std::deque<Line> m_queue;
    Tween m_wait;
    bool m_allowClick = false;
    bool m_alignRight = false;
    bool m_hasAppeared = false;
    bool m_steppedAside = false;
    bool m_raisedBubble = false;
    /// Where the figure stands before it slides clear of a control.
    std::optional<Vec2> m_figurePlace;
    /// Where the bubble stands before it moves over a picture.
    std::optional<Vec2> m_bubblePlace;
};

namespace DialogHelper {

NarratorDialog* DisplayNarratorDialog(std::shared_ptr<NarratorDialog::Options> options, bool hideCurrentDialog = false);

} // namespace DialogHelper
