/*
 * Runs a dialog through showing, hiding and closing, and scales it down where it would not fit its
 * parent. Showing and hiding may be repeated, while closing leads through `FinishClosing` to the
 * dialog being dropped by the `ViewManager`. A single transition handle holds the running pop, so
 * a new step cancels the old one before it takes over. The pop and the fit both act on the scale
 * of `root()`: each keeps its own factor, and whichever changes writes the product of the two.
 */
#include "ui/dialogs/BaseDialog.h"

#include <utility>

#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "framework/game/RemoteLog.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/dialogs/DialogPanel.h"

DESCRIBE(BaseDialog, BaseViewBehaviour, xPositionOffset, yPositionOffset, maxWidth, maxHeight, tweenDisabled,
         framePrefab, titleText, closeButton, notices, picture, forceClose, closeOnPress, muteSound, backgroundEnabled,
         fadeInBackground, backgroundColor, OnCloseButtonClick, OnBackgroundPanelClick);

namespace {

constexpr float SMALLEST_SCALE = 0.25f;
/// The room kept free at each edge of the panel, in its units.
constexpr float FIT_MARGIN = 12;

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

Node& BaseDialog::root() const {
    return m_frame ? m_frame->node() : node();
}

// When another dialog is closing, the pop-in waits `TWEEN_TIME`, as long as that one's pop-out
// lasts. A dialog that is uncovered again appears at once and gets `OnUnstacked` instead of
// `OnOpened`.
void BaseDialog::Show(bool isUnstacking, bool isClosingActiveDialog) {
    if (closing())
        return;
    AddBreadcrumb(fmt::format("Show:{}:{}", FlagText(isUnstacking), FlagText(isClosingActiveDialog)));
    // A pop-out still running from `Hide` would otherwise end in `OnHidden` and switch the dialog
    // off again.
    m_transition.Cancel();
    if (std::exchange(m_hidden, false))
        root().SetAsLastSibling(); // popping out put it beneath the others
    SetDialogActive(true);
    SetTakesInput(true);

    if (Tweens() && !isUnstacking) {
        PopIn(isClosingActiveDialog ? TWEEN_TIME : 0);
    } else {
        // A finished pop-out leaves the dialog small and transparent, so the full pose has to be
        // restored here.
        Pose(1, 1);
        isUnstacking ? OnUnstacked() : OnOpened();
    }
    if (!muteSound)
        AudioManager::instance().PlayEffect("UI_DialogShow");
}

// `OnHidden` follows in either case, after the pop-out or at once. The dialog keeps its state, and
// a later `Show` brings it back to the front.
void BaseDialog::Hide(bool forceTweenDisabled) {
    if (closing())
        return;
    m_hidden = true;
    m_transition.Cancel();
    SetTakesInput(false);
    if (Tweens() && !forceTweenDisabled && root().activeInHierarchy())
        PopOut([this] { OnHidden(); });
    else
        OnHidden();
}

void BaseDialog::Close(bool skipTween) {
    if (!alive() || m_state == State::Closed)
        return;
    // Tested before the state changes, so `Close(true)` cuts short a pop-out that is already under
    // way, while a second plain `Close` is ignored below.
    if (skipTween || tweenDisabled || !root().activeInHierarchy())
        return FinishClosing();
    if (std::exchange(m_state, State::Closing) == State::Closing)
        return;
    SetTakesInput(false);
    if (auto* panel = node().GetComponentInParents<DialogPanel>())
        panel->RefreshCovers();
    PopOut([this] { FinishClosing(); });
}

void BaseDialog::FinishClosing() {
    // Set before `OnClosed`, so that an override which calls `Close` again returns at the first
    // check instead of recursing.
    m_state = State::Closed;
    m_transition.Cancel();
    // A fault in an override must not leave the player behind a dialog that no longer closes.
    RunLogged([this] { OnClosed(); });
    // The base `OnClosed` has already had the dialog dropped; this covers an override that threw
    // or did not call it.
    if (alive())
        ViewManager::instance().CloseDialog(this);
}

void BaseDialog::OnOpened() {
    TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_IMPRESSION);
}

void BaseDialog::OnHidden() {
    SetDialogActive(false);
    OnDialogHidden(*this);
}

// The dialog leaves the stack before the event is raised, so listeners that ask for the active
// dialog no longer get this one.
void BaseDialog::OnClosed() {
    ViewManager::instance().CloseDialog(this);
    OnDialogClosed(*this);
}

void BaseDialog::OnCloseButtonClick() {
    if (closing())
        return;
    TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED, "close_button");
    AddBreadcrumb("OnCloseButtonClick");
    Close();
}

// `forceClose` holds back the click on the background; the close button's handler does not test
// it.
void BaseDialog::OnBackgroundPanelClick() {
    if (!forceClose)
        Close();
}

void BaseDialog::OnBackgroundPanelPress() {
    if (closeOnPress)
        Close();
}

void BaseDialog::SetTitleText(const std::string& title) {
    if (m_frame)
        m_frame->SetTitleText(title);
    else
        SetText(titleText, title, true);
}

// A class `GiftDialog` looks up `DialogTitle_GiftDialog`; without such a text the title is set
// empty.
void BaseDialog::SetDefaultTitleText() {
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string key = "DialogTitle_" + className();
    SetTitleText(texts.HasText(key) ? texts.GetText(key) : "");
}

// Either spared pointer may be null, as the button can sit on the dialog or on its frame.
void BaseDialog::DisableSelectableComponents(bool disableCloseButton, bool showSpinner) {
    std::vector<Selectable*> spared;
    if (!disableCloseButton)
        spared = {closeButton.get(), m_frame ? m_frame->closeButton.get() : nullptr};
    DisableSelectableComponents(spared);
    if (showSpinner)
        SetSpinnerActive(true);
}

void BaseDialog::ReenableSelectableComponents() {
    BaseViewBehaviour::ReenableSelectableComponents();
    SetSpinnerActive(false);
}

void BaseDialog::SetCloseButtonActive(bool active) {
    SetActive(m_frame ? m_frame->closeButton : closeButton, active, true);
}

void BaseDialog::SetCloseButtonInteractable(bool interactable) {
    SetInteractable(m_frame ? m_frame->closeButton : closeButton, interactable, true);
}

void BaseDialog::SetSpinnerActive(bool value) {
    if (m_frame)
        m_frame->SetSpinnerActive(value);
}

void BaseDialog::TrackNavEvent(const std::string& action, const std::string& subNavElementName,
                               const std::string& content) {
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    Vazorodo::AnalyticsHelper::TrackNavActionEvent(screen ? screen->className() : "Gameboard",
                                                   m_navElementName.empty() ? className() : m_navElementName,
                                                   subNavElementName, action, content);
}

Component& BaseDialog::StackOrSelf() {
    Component* stack = node().GetComponentInParents<DialogPanel>();
    return stack ? *stack : *this;
}

void BaseDialog::AddBreadcrumb(const std::string& what) const {
    RemoteLog::AddBreadcrumb(className() + ":" + what);
}

bool BaseDialog::Tweens() const {
    return !tweenDisabled && !Vazorodo::QualitySettingsHelper::IsLowEndDevice();
}

// With a frame these are two nodes and both must be switched; without one, the same node is set
// twice.
void BaseDialog::SetDialogActive(bool active) {
    root().SetActive(active);
    node().SetActive(active);
}

void BaseDialog::SetTakesInput(bool takesInput) {
    root().GetOrAddComponent<CanvasGroup>().blocksRaycasts = takesInput;
}

// Finds the largest scale, at most 1, at which the drawn extent stays inside the parent on all
// four sides.
void BaseDialog::Fit() {
    Node& dialog = root();
    const Node* room = dialog.parent();
    // A part that its own animation moves, such as a chest that drops in from above, crosses the edge by design, and so
    // do the corners of one that an animation turns, such as the rays behind a reward.
    const Rect extent = DrawList::Extent(dialog, [](const Node& part) {
        // An animator on the part itself always excludes it; one further up does so only if it
        // turns the part.
        for (const Node* above = &part; above; above = above->parent())
            if (const auto* animator = above->GetComponent<Animator>();
                animator && (above == &part || animator->Turns(part)))
                return true;
        return false;
    });
    if (!room || extent.empty() || !dialog.activeInHierarchy())
        return;
    // In the room's units, as the dialog stands at its full size about its origin. A dialog that fits the room as it
    // is, up to its edges, keeps its size; one that does not is brought inside the margin.
    const Vec2 origin = room->WorldToLocal(dialog.worldPosition());
    const Rect inside = room->rect();
    const auto fitWithin = [&](float margin) {
        float fit = 1;
        const auto limit = [&](float space, float reach) {
            // No reach towards a side means no limit from it, and no division by zero. An origin
            // beyond the edge gives 0, not a negative scale.
            if (reach > 0)
                fit = std::min(fit, std::max(space - margin, 0.f) / reach);
        };
        limit(inside.max().y - origin.y, extent.max().y);
        limit(origin.y - inside.y, -extent.y);
        limit(inside.max().x - origin.x, extent.max().x);
        limit(origin.x - inside.x, -extent.x);
        return fit;
    };
    // With 300 units of space and a reach of 400 the first pass gives 0.75, so the margin applies
    // and the fit becomes 288 / 400 = 0.72.
    const float fit = fitWithin(0) >= 0.999f ? 1 : fitWithin(FIT_MARGIN);
    if (std::abs(fit - m_fitScale) > 0.001f) {
        m_fitScale = fit;
        // Multiplied by the pose's scale, so that a fit in the middle of a pop does not make the
        // dialog jump to full size.
        dialog.SetScale(m_poseScale * m_fitScale);
    }
}

// The scale is remembered without the fit, for `Fit` and for the start of `PopOut`. The pops pass
// alphas of up to 2, hence the clamp.
void BaseDialog::Pose(float scale, float alpha) {
    m_poseScale = scale;
    root().SetScale(scale * m_fitScale);
    root().GetOrAddComponent<CanvasGroup>().alpha = std::clamp(alpha, 0.f, 1.f);
}

void BaseDialog::PopIn(float delay) {
    // Fast at first, then slowing: halfway the scale is 0.25 + 0.75 * 0.75 = 0.8125, and the
    // dialog is already opaque.
    const auto pose = [this](float t) { Pose(Lerp(SMALLEST_SCALE, 1, t * (2 - t)), 2 * t); };
    // Applied at once, so that the dialog stays invisible during the delay.
    pose(0);
    m_transition =
        Tween::Value(*this, 0, 1, TWEEN_TIME, pose).SetDelay(delay).Unscaled().OnComplete([this] { OnOpened(); });
}

void BaseDialog::PopOut(Action onComplete) {
    root().SetAsFirstSibling();
    // Starts from the current scale, so a pop-in that is cut short shrinks from where it stood.
    // The alpha stays at 1 for the first half and then falls to 0.
    const auto pose = [this, from = m_poseScale](float t) { Pose(Lerp(from, SMALLEST_SCALE, t * t), 2 - 2 * t); };
    m_transition.Cancel();
    m_transition =
        Tween::Value(root(), 0, 1, TWEEN_TIME, Guard(pose)).Unscaled().OnComplete(Guard(std::move(onComplete)));
}
