#pragma once

#include "ui/dialogs/BaseDialog.h"

class AnimationEventHandler;
class Animator;

/// Plays over the loading panel at each restart of the main game. It closes with its animation or with the panel,
/// and never waits beneath another dialog.
class PrestigeTransitionDialog : public BaseDialog {
public:
    void Populate(int /*prestigeLevel*/) {}

    Ref<Animator> animator;
    Ref<AnimationEventHandler> animationEventHandler;

protected:
    void OnCreate() override;
    void OnHidden() override;
};

namespace DialogHelper {

PrestigeTransitionDialog* DisplayPrestigeTransitionDialog(int prestigeLevel, bool hideCurrentDialog = false);

} // namespace DialogHelper
