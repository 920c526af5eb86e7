#pragma once

#include <optional>

#include "progression/prestige/PrestigeLevelConfig.h"
#include "ui/dialogs/BaseDialog.h"

/// Tells the production multipliers of the current prestige level and what the next one brings.
class DistrictMultiplierDialog : public BaseDialog {
public:
    void Populate();
    /// Empty without a level, or for one that brings no bonus.
    static std::optional<std::string> GetBonusValueText(const PrestigeLevelConfig* levelConfig);

    Ref<Label> currentMultiplierLabelText;
    Ref<Label> currentMultiplierValueText;
    Ref<Label> currentWealthMultiplierLabelText;
    Ref<Label> currentWealthMultiplierValueText;
};
