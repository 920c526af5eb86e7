#pragma once

#include <vector>

#include "engine/input/PointerHandlers.h"
#include "ui/dialogs/BaseDialog.h"

/// The stack of dialogs and the dimmed background behind them. Active exactly while it holds a dialog. The top dialog
/// may let a tap through to something beneath.
class DialogPanel : public Component, public IPointerFilter {
public:
    /// The top of the stack, or null.
    BaseDialog* activeDialog() const;
    /// The one beneath the top, or null.
    BaseDialog* dialogBeneathActive() const;

    /// Makes and shows a dialog of that class. Null after a warning, with the stack as it was.
    BaseDialog* StackDialog(const std::string& dialogClass, bool hideCurrentDialog);
    /// Destroys the dialog without its closing sequence, and brings back the one beneath.
    void CloseDialog(BaseDialog* dialog);
    /// Closes them from the top down, without tweens.
    void CloseAllDialogs();

    /// Places `inputShield` and `stackShade` for the stack as it is now.
    void RefreshCovers();

    void OnBackgroundClick();
    void OnBackgroundPress();

    bool LetsThrough(const Node& target, Vec2 point) const override;
    void OnPressedThrough() override;

    float BACKGROUND_FADE_TIME = 0.33f;
    Ref<Node> dialogContainer;
    Ref<Image> backgroundImage;
    /// Over everything while a dialog is closing, where the second click of a double click would land.
    Ref<Node> inputShield;
    /// In the container, between a framed dialog and those that can be seen beneath it.
    Ref<Node> stackShade;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    BaseDialog* Instantiate(const std::string& dialogClass);
    void AddFrame(BaseDialog& dialog);
    void ApplyCaps(BaseDialog& dialog);
    void RefreshBackground();
    Routine FadeInBackground();

    std::vector<Ref<BaseDialog>> m_displayList;
    RoutineHandle m_backgroundFade;
};
