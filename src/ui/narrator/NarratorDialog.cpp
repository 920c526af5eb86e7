#include "ui/narrator/NarratorDialog.h"

#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeScaleManager.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogPanel.h"

DESCRIBE(NarratorDialog, BaseDialog, DISMISS_DELAY, narratorPanel, messageBackground, messageText, continueText,
         OnClick);

namespace {

constexpr const char* PAUSE = "Pause";

void Flip(Node* node) {
    if (node)
        node->SetScale({-node->scale().x, node->scale().y});
}

void Flip(Component* component) {
    Flip(component ? &component->node() : nullptr);
}

bool Covers(const Node& node, Vec2 point) {
    return node.activeInHierarchy() && node.worldTransform().determinant() != 0 &&
           node.rect().Contains(node.WorldToLocal(point));
}

/// What a tap on a hand's target reaches: the target, or the nearest node above it that takes taps.
const Node* ControlOf(const Node& target) {
    for (const Node* node = &target; node; node = node->parent())
        for (const Component* component : node->components())
            if (component->activeAndEnabled() && (component->Is<IClickHandler>() || component->Is<IPointerHandler>()))
                return node;
    return nullptr;
}

void JoinShown(Rect& shown, const Node& node) {
    if (!node.activeInHierarchy())
        return;
    shown = shown.Union(node.worldBounds());
    for (const Node* child : node.children())
        JoinShown(shown, *child);
}

/// The control with the hand that points at it: a hand from below or beside reaches out of the control.
Rect ShownBounds(const Node& control, const Node& pointed) {
    Rect shown = control.worldBounds();
    JoinShown(shown, pointed);
    return shown;
}

} // namespace

void NarratorDialog::Populate(std::shared_ptr<Options> options) {
    m_options = options;
    if (!options)
        return;
    m_allowClick = false;
    if (narratorPanel)
        narratorPanel->ShowNarrator(options->narratorOptions);
    if (options->flipNarrator)
        Mirror();
    SetText(messageText, options->message, true);
    SetText(continueText, "", true);
    if (options->pauseGame)
        TimeScaleManager::instance().TryAddTimeScale(PAUSE, 0);

    m_wait.Cancel();
    ScaleBubble(options->tween ? 0 : 1);
    if (options->tween)
        m_wait = Tween::Value(*this, 0, 1, DISPLAY_MESSAGE_DELAY, [this](float scale) { ScaleBubble(scale); })
                     .SetEase(Ease::OutExpo)
                     .Unscaled()
                     .OnComplete([this] { WaitForTap(); });
    else
        WaitForTap();

    if (!std::exchange(m_hasAppeared, true))
        PlayVoice();
}

void NarratorDialog::Queue(std::string message, std::shared_ptr<NarratorPanel::Options> narratorOptions) {
    m_queue.push_back({std::move(message), std::move(narratorOptions)});
}

void NarratorDialog::OnClick() {
    if (closing() || !std::exchange(m_allowClick, false))
        return;
    const std::shared_ptr<Options> options = m_options;
    if (options->tutorial)
        options->tutorial->CompleteCurrentStep();

    if (IsEmpty()) {
        if (const Action callback = options->onCloseCallback)
            RunLogged(callback);
        Close();
    } else if (!closing()) {
        ShowNextMessage();
    }
    AudioManager::instance().PlayEffect("UI_Next");
}

bool NarratorDialog::LetsPointerThrough(const Node& target, Vec2 point) const {
    // The bubble is what the player reads, and a tap on it is one on the dialog. The narrator and the name stand aside
    // from what a hand points at, or let the tap through where they still cover it.
    if (messageBackground && Covers(*messageBackground, point))
        return false;
    if (!m_options || !m_options->tutorial)
        return false;
    for (const Ref<Node>& pointed : m_options->tutorial->GetPointedTargets())
        if (const Node* control = pointed ? ControlOf(*pointed) : nullptr)
            if (!target.IsWithin(*control) && Covers(*control, point))
                return true;
    return false;
}

void NarratorDialog::OnUpdate() {
    std::vector<Rect> shown;
    if (m_options && m_options->tutorial)
        for (const Ref<Node>& pointed : m_options->tutorial->GetPointedTargets())
            if (const Node* control = pointed ? ControlOf(*pointed) : nullptr; control && control->activeInHierarchy())
                shown.push_back(ShownBounds(*control, *pointed));
    std::vector<Rect> read = GetNoticesBeneath();
    if (m_options && m_options->tutorial)
        std::ranges::move(m_options->tutorial->GetPointedSubjects(), std::back_inserter(read));
    if (!shown.empty() || !read.empty())
        MakeWayFor(shown, read);
}

const BaseDialog* NarratorDialog::GetDialogBeneath() const {
    const ViewManager& views = ViewManager::instance();
    const DialogPanel* panel = views.canvasPanel() ? views.canvasPanel()->dialogPanel.get() : nullptr;
    return panel && panel->activeDialog() == this ? panel->dialogBeneathActive() : nullptr;
}

std::vector<Rect> NarratorDialog::GetNoticesBeneath() const {
    const ViewManager& views = ViewManager::instance();
    const DialogPanel* panel = views.canvasPanel() ? views.canvasPanel()->dialogPanel.get() : nullptr;
    if (!panel || panel->activeDialog() != this)
        return {};
    // With no dialog beneath, the narrator speaks over the screen.
    const BaseDialog* beneath = GetDialogBeneath();
    const BaseScreen* screen = beneath ? nullptr : views.activeScreen();
    std::vector<Rect> read;
    for (const Ref<Node>& notice : beneath ? beneath->notices : screen ? screen->notices : std::vector<Ref<Node>>{})
        if (notice && notice->activeInHierarchy())
            read.push_back(notice->worldBounds());
    return read;
}

void NarratorDialog::MakeWayFor(const std::vector<Rect>& shown, const std::vector<Rect>& read) {
    for (const Rect& control : shown)
        if (!m_steppedAside && narratorPanel && narratorPanel->narratorContainer &&
            control.Overlaps(narratorPanel->narratorContainer->worldBounds())) {
            m_steppedAside = true;
            Mirror();
            if (messageBackground)
                messageBackground->SetScale({-messageBackground->scale().x, messageBackground->scale().y});
        }
    SlideFigureClearOf(shown);
    std::vector<Rect> kept = shown;
    kept.insert(kept.end(), read.begin(), read.end());
    // The name plate only names the speaker, and gives way to what is shown or read.
    if (Node* plate = narratorPanel ? narratorPanel->narratorNameContainer.get() : nullptr;
        plate && plate->activeSelf())
        if (std::ranges::any_of(kept, [&](const Rect& clear) { return clear.Overlaps(plate->worldBounds()); }))
            plate->SetActive(false);
    // Measured once the bubble has grown. It rises above every control, hand and notice in its way, as far as the
    // screen lets it.
    if (m_raisedBubble || !messageBackground || std::abs(messageBackground->scale().y - 1) > 0.01f)
        return;
    if (const BaseDialog* beneath = GetDialogBeneath();
        beneath && beneath->picture && beneath->picture->activeInHierarchy())
        SetBubbleOver(beneath->picture->worldBounds(), kept);
    const Rect bubble = messageBackground->worldBounds();
    float rise = RiseClearOf(bubble, kept);
    if (rise <= 0)
        return;
    const Rect screen = Scene::Current().root().worldBounds();
    const float top = screen.max().y - BUBBLE_MARGIN;
    // Where there is no room above, the narrator and the bubble step over to the other side, if all is clear there.
    if (rise > top - bubble.max().y && !m_steppedAside && StepAcrossClearOf(shown, kept))
        return;
    m_raisedBubble = true;
    rise = std::min(rise, top - bubble.max().y);
    if (rise > 0)
        messageBackground->SetWorldPosition(messageBackground->worldPosition() + Vec2{0, rise});
}

float NarratorDialog::RiseClearOf(const Rect& bubble, const std::vector<Rect>& kept) {
    float rise = 0;
    for (bool blocked = true; blocked;) {
        blocked = false;
        const Rect raised{bubble.x, bubble.y + rise, bubble.width, bubble.height};
        for (const Rect& clear : kept)
            if (clear.Overlaps(raised)) {
                rise = clear.max().y + BUBBLE_MARGIN - bubble.min().y;
                blocked = true;
                break;
            }
    }
    return rise;
}

bool NarratorDialog::StepAcrossClearOf(const std::vector<Rect>& shown, const std::vector<Rect>& kept) {
    const Rect screen = Scene::Current().root().worldBounds();
    const auto across = [&](const Rect& place) {
        return Rect{screen.x + screen.max().x - place.max().x, place.y, place.width, place.height};
    };
    if (RiseClearOf(across(messageBackground->worldBounds()), kept) > 0)
        return false;
    if (const Node* figure = narratorPanel ? narratorPanel->narratorContainer.get() : nullptr) {
        const Rect drawn = across(figure->worldTransform().Bounds(DrawList::Extent(*figure)));
        if (std::ranges::any_of(shown, [&](const Rect& control) { return control.Overlaps(drawn); }))
            return false;
    }
    m_steppedAside = true;
    Mirror();
    messageBackground->SetScale({-messageBackground->scale().x, messageBackground->scale().y});
    return true;
}

// A wide control in the middle of the screen can reach the figure on either side. The figure then slides on toward its
// edge of the screen until what it draws clears the control, by at most half its width. It is measured from where it
// stands each time, as the dialog beneath may still be finding its place.
void NarratorDialog::SlideFigureClearOf(const std::vector<Rect>& shown) {
    Node* figure = narratorPanel ? narratorPanel->narratorContainer.get() : nullptr;
    if (!figure)
        return;
    if (!m_figurePlace)
        m_figurePlace = figure->position();
    figure->SetPosition(*m_figurePlace);
    const Rect drawn = figure->worldTransform().Bounds(DrawList::Extent(*figure));
    if (drawn.empty())
        return;
    const bool right = drawn.center().x > Scene::Current().root().worldBounds().center().x;
    float slide = 0;
    for (const Rect& control : shown)
        if (control.Overlaps(drawn))
            slide = std::max(slide, right ? control.max().x + BUBBLE_MARGIN - drawn.x
                                          : drawn.max().x - control.x + BUBBLE_MARGIN);
    slide = std::min(slide, drawn.width / 2);
    if (slide > 0)
        figure->SetWorldPosition(figure->worldPosition() + Vec2{right ? slide : -slide, 0});
}

// Over a dialog with a picture beside its words, the bubble speaks over the picture: it stands centred on it, as far as
// the screen's sides and what must stay in sight beside it at its height let it. It is measured from its own place each
// time, as the dialog beneath may still be finding its place.
void NarratorDialog::SetBubbleOver(const Rect& picture, const std::vector<Rect>& kept) {
    if (!m_bubblePlace)
        m_bubblePlace = messageBackground->position();
    messageBackground->SetPosition(*m_bubblePlace);
    const Rect bubble = messageBackground->worldBounds();
    const float middle = picture.center().x;
    float left = middle - bubble.width / 2;
    for (const Rect& clear : kept)
        if (clear.y < bubble.max().y && clear.max().y > bubble.y) {
            if (clear.x >= middle)
                left = std::min(left, clear.x - BUBBLE_MARGIN - bubble.width);
            else if (clear.max().x <= middle)
                left = std::max(left, clear.max().x + BUBBLE_MARGIN);
        }
    const Rect screen = Scene::Current().root().worldBounds();
    left = std::max(std::min(left, screen.max().x - BUBBLE_MARGIN - bubble.width), screen.x + BUBBLE_MARGIN);
    messageBackground->SetWorldPosition(messageBackground->worldPosition() + Vec2{left - bubble.x, 0});
}

void NarratorDialog::OnPressedThrough() {
    if (closing() || !m_options)
        return;
    const std::shared_ptr<Options> options = m_options;
    for (size_t unheard = m_queue.size() + 1; unheard > 0 && options->tutorial; --unheard)
        options->tutorial->CompleteCurrentStep();
    m_queue.clear();
    if (const Action callback = options->onCloseCallback)
        RunLogged(callback);
    if (!closing())
        Close();
}

void NarratorDialog::ShowNextMessage() {
    Line next = std::move(m_queue.front());
    m_queue.pop_front();
    const NarratorPanel::Options* speaker = m_options->narratorOptions.get();
    m_options->flipNarrator =
        speaker && next.narratorOptions && speaker->narratorName != next.narratorOptions->narratorName;
    if (m_options->flipNarrator)
        PlayVoice();
    m_options->message = std::move(next.message);
    m_options->narratorOptions = std::move(next.narratorOptions);
    Populate(m_options);
}

// What is read lies inside what is mirrored, and is turned back.
void NarratorDialog::Mirror() {
    m_alignRight = !m_alignRight;
    // A bubble that stands to one side of the screen goes with the narrator to the other.
    if (messageBackground)
        messageBackground->SetPosition({-messageBackground->position().x, messageBackground->position().y});
    m_bubblePlace.reset();
    Flip(messageText);
    Flip(continueText);
    if (narratorPanel) {
        Flip(narratorPanel);
        Flip(narratorPanel->narratorNameContainer);
    }
}

// The words grow with the bubble that holds them. Scaled on their own, they would count as that much smaller in the
// bubble's layout, which then stays as short as it was measured while they were small.
void NarratorDialog::ScaleBubble(float scale) {
    if (messageBackground)
        messageBackground->SetScale({m_alignRight ? -scale : scale, scale});
}

void NarratorDialog::WaitForTap() {
    m_wait = Tween::Delay(*this, m_options->dismissDelay ? DISMISS_DELAY : 0, [this] {
                 SetText(continueText, LocalizationManager::instance().GetText("TapToContinue"), true);
                 m_allowClick = true;
             }).Unscaled();
}

void NarratorDialog::PlayVoice() {
    PlayNarratorVoiceWhenOnTop(*this, [this] { return m_options ? m_options->narratorOptions.get() : nullptr; });
}

void NarratorDialog::OnUnstacked() {
    if (narratorPanel && narratorPanel->narrator())
        narratorPanel->PlayNarrator();
}

void NarratorDialog::OnDestroy() {
    if (!Scene::Current().quitting() && TimeScaleManager::exists() && TimeScaleManager::instance().HasTimeScale(PAUSE))
        TimeScaleManager::instance().TryRemoveTimeScale(PAUSE);
}

NarratorDialog* DialogHelper::DisplayNarratorDialog(std::shared_ptr<NarratorDialog::Options> options,
                                                    bool hideCurrentDialog) {
    return Display<NarratorDialog>(hideCurrentDialog, std::move(options));
}
