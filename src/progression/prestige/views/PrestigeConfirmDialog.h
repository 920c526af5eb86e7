#pragma once

#include "ui/dialogs/ConfirmDialog.h"

/// Shows what the next prestige level brings, before the player leaves this one.
class PrestigeConfirmDialog : public ConfirmDialog {
public:
    void Populate(std::shared_ptr<Options> options);

    Ref<Label> currentPrestigeLevelEffectBonusText;
    Ref<Label> nextPrestigeLeveEffectBonusText;
    Ref<Label> nextPrestigeLevelText;
    Ref<Label> rewardCrateRarityText;
    Ref<Label> workersResourceText;
    Ref<Image> nextDistrictIcon;
    Ref<Image> workersResourceIcon;
    Ref<Node> tutorialPointerTarget;
};

namespace DialogHelper {

/// Replaces the title and the message of the options.
PrestigeConfirmDialog* DisplayPrestigeConfirmDialog(std::shared_ptr<ConfirmDialog::Options> options,
                                                    bool hideCurrentDialog = false);

} // namespace DialogHelper
