/*
 * Keeps the stack of dialogs in `m_displayList`, the last live entry being the one on top.
 * `StackDialog` instantiates a template, frames and caps it, shows it and only then lists it;
 * `CloseDialog` takes it out again and shows the one that comes to the top. Both then bring the
 * background, the input shield and the shade into line with the list. Showing a dialog can run
 * code that closes dialogs, so references are tested again after such calls.
 */
#include "ui/dialogs/DialogPanel.h"

#include <numbers>

#include "engine/layout/ContentFitter.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"

DESCRIBE(DialogPanel, Component, BACKGROUND_FADE_TIME, dialogContainer, backgroundImage, inputShield, stackShade,
         OnBackgroundClick, OnBackgroundPress);

void DialogPanel::OnCreate() {
    if (!dialogContainer)
        Log::Error("{} has an empty dialogContainer!", className());
}

void DialogPanel::OnLateUpdate() {
    for (BaseDialog* dialog : m_displayList)
        if (dialog)
            dialog->Fit();
}

// Entries whose dialog is gone are passed over here; `CloseDialog` sweeps them out.
BaseDialog* DialogPanel::activeDialog() const {
    const auto top = std::find_if(m_displayList.rbegin(), m_displayList.rend(), [](BaseDialog* live) { return live; });
    return top == m_displayList.rend() ? nullptr : top->get();
}

BaseDialog* DialogPanel::dialogBeneathActive() const {
    std::vector<BaseDialog*> live;
    for (BaseDialog* dialog : m_displayList)
        if (dialog)
            live.push_back(dialog);
    return live.size() < 2 ? nullptr : live[live.size() - 2];
}

BaseDialog* DialogPanel::StackDialog(const std::string& dialogClass, bool hideCurrentDialog) {
    // A `Ref`, so that the test after `Show` notices a dialog that has been destroyed meanwhile.
    const Ref<BaseDialog> dialog = Instantiate(dialogClass);
    if (!dialog)
        return nullptr;
    // The frame comes before the caps, because `root()` is the frame's node once there is one, and
    // the caps must land on the outermost node.
    AddFrame(*dialog);
    ApplyCaps(*dialog);
    node().SetActive(true);

    const Ref<BaseDialog> previous = activeDialog();
    RunLogged([&] { dialog->Show(false, previous != nullptr); });
    if (!dialog)
        return nullptr; // it closed itself on opening
    dialog->SetDefaultTitleText();
    if (hideCurrentDialog && previous)
        previous->Hide(dialog->tweenDisabled);

    m_displayList.push_back(dialog);
    // Again, since the new dialog was not yet listed during `Show` and `Hide`: a `CloseDialog` in
    // that time may have found the stack empty and switched the panel off.
    node().SetActive(true);
    RefreshBackground();
    RefreshCovers();
    return dialog;
}

BaseDialog* DialogPanel::Instantiate(const std::string& dialogClass) {
    if (!dialogContainer) {
        Log::Warning("Dialog container is empty!");
        return nullptr;
    }
    const Template prefab = ViewManager::instance().FindViewTemplate(dialogClass);
    if (!prefab) {
        Log::Warning("Unable to load dialog prefab: {}", dialogClass);
        return nullptr;
    }
    const TypeInfo* type = TypeInfo::Find(dialogClass);
    if (!type || !prefab.Has(*type)) {
        Log::Warning("Dialog does not have a {} component.", dialogClass);
        return nullptr;
    }
    auto* dialog = prefab.Instantiate<BaseDialog>(dialogContainer);
    if (dialog)
        dialog->node().SetName(dialogClass);
    else
        Log::Warning("Unable to instantiate dialog prefab: {}", dialogClass);
    return dialog;
}

void DialogPanel::AddFrame(BaseDialog& dialog) {
    if (!dialog.framePrefab)
        return;
    if (!dialog.framePrefab.Has<BaseDialogFrame>())
        Log::Warning("Dialog frame resource was loaded but does not have a component of sub-class BaseDialogFrame.");
    else if (auto* frame = dialog.framePrefab.Instantiate<BaseDialogFrame>(dialogContainer))
        frame->Populate(dialog);
}

void DialogPanel::ApplyCaps(BaseDialog& dialog) {
    Node& root = dialog.root();
    const Vec2 room = dialogContainer->size();
    // A cap matters only where there is more room than it allows: with a `maxWidth` of 800, a
    // container of 1000 gives a preferred width of 800, and one of 700 sets nothing.
    if (dialog.maxWidth != 0 && room.x > dialog.maxWidth) {
        root.GetOrAddComponent<LayoutElement>().preferredWidth = dialog.maxWidth;
        root.GetOrAddComponent<ContentFitter>().horizontal = true;
    }
    if (dialog.maxHeight != 0) {
        if (room.y > dialog.maxHeight) {
            root.GetOrAddComponent<LayoutElement>().preferredHeight = dialog.maxHeight;
            root.GetOrAddComponent<ContentFitter>().vertical = true;
        }
        root.SetPosition(root.position() + Vec2{dialog.xPositionOffset, dialog.yPositionOffset});
    }
    Layout::MarkChanged(root);
}

void DialogPanel::CloseDialog(BaseDialog* dialog) {
    if (!dialog || !dialog->alive())
        return;
    // Read before the list changes. Closing a dialog further down must not show the top one again.
    const bool wasActive = dialog == activeDialog();
    std::erase_if(m_displayList, [dialog](BaseDialog* stacked) { return !stacked || stacked == dialog; });
    dialog->m_state = BaseDialog::State::Closed;
    if (dialog->root().parent() == dialogContainer)
        dialog->root().Destroy();

    if (BaseDialog* top = activeDialog(); top && wasActive) {
        RefreshBackground();
        // The first argument is true for a dialog that stayed visible beneath, and false for one
        // that was hidden and has to be shown afresh.
        top->Show(!top->m_hidden, false);
    }
    RefreshCovers();
    node().SetActive(activeDialog() != nullptr);
}

void DialogPanel::CloseAllDialogs() {
    // Each round takes the top dialog off, so the loop also reaches dialogs that a closing one
    // opens.
    while (const Ref<BaseDialog> dialog = activeDialog()) {
        dialog->Close(true);
        // Still here when this call came from its own closing step.
        if (dialog && dialog == activeDialog())
            ViewManager::instance().CloseDialog(dialog);
    }
}

// The shield is up while any listed dialog is closing. The shade needs a framed top dialog that is
// not closing, and another beneath it that is neither hidden nor closing.
void DialogPanel::RefreshCovers() {
    const bool closing =
        std::ranges::any_of(m_displayList, [](BaseDialog* dialog) { return dialog && dialog->closing(); });
    BaseBehaviour::SetActive(inputShield, closing, true);

    const BaseDialog* top = activeDialog();
    const auto showsBeneath = [top](BaseDialog* dialog) {
        return dialog && dialog != top && !dialog->m_hidden && !dialog->closing();
    };
    const bool shaded = top && top->frame() && !top->closing() && std::ranges::any_of(m_displayList, showsBeneath);
    BaseBehaviour::SetActive(stackShade, shaded, true);
    if (stackShade && shaded) {
        // The order matters: the shade goes in front of everything, then the top dialog in front
        // of the shade.
        stackShade->SetAsLastSibling();
        top->root().SetAsLastSibling();
    }
}

bool DialogPanel::LetsThrough(const Node& target, Vec2 point) const {
    const BaseDialog* top = activeDialog();
    // The shield also stops these taps while a dialog further down is closing.
    const bool shielded = inputShield && inputShield->activeSelf();
    return top && !top->closing() && !shielded && top->LetsPointerThrough(target, point);
}

void DialogPanel::OnPressedThrough() {
    if (BaseDialog* top = activeDialog(); top && !top->closing())
        top->OnPressedThrough();
}

void DialogPanel::OnBackgroundClick() {
    if (BaseDialog* dialog = activeDialog())
        dialog->OnBackgroundPanelClick();
}

void DialogPanel::OnBackgroundPress() {
    if (BaseDialog* dialog = activeDialog())
        dialog->OnBackgroundPanelPress();
}

void DialogPanel::RefreshBackground() {
    const BaseDialog* dialog = activeDialog();
    if (!backgroundImage || !dialog)
        return;
    backgroundImage->color = dialog->backgroundColor;
    backgroundImage->node().SetActive(dialog->backgroundEnabled);
    // An earlier fade would go on writing its own alpha over the colour just set.
    m_backgroundFade.Stop();
    if (dialog->fadeInBackground && BACKGROUND_FADE_TIME > 0)
        m_backgroundFade = StartRoutine(FadeInBackground());
}

Routine DialogPanel::FadeInBackground() {
    const double start = Time::time();
    // Asks for the top dialog anew each frame, so the fade takes on the colour of a new one and
    // ends when the stack is empty.
    while (const BaseDialog* dialog = activeDialog()) {
        const double t = std::min(1.0, (Time::time() - start) / BACKGROUND_FADE_TIME);
        const Color full = dialog->backgroundColor;
        // Rises fast and then levels off: halfway through, the sine is about 0.71, so a full alpha
        // of 0.78 stands at about 0.55.
        backgroundImage->color = full.WithAlpha(full.a * static_cast<float>(std::sin(t * std::numbers::pi / 2)));
        // The clamp above yields exactly 1, and by now the full colour has been written.
        if (t == 1)
            break;
        co_await NextFrame();
    }
}
