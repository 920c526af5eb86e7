/*
 * Turns the player's prestige level into the texts of the dialog. Filling it asks the prestige
 * manager for level configurations and the localization for the wording, and writes the results to
 * the labels. The bonus sentence is built by a static method, which needs only a level and no open
 * dialog.
 */
#include "meta/worldmap/DistrictMultiplierDialog.h"

#include <fmt/format.h>

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "progression/prestige/PrestigeManager.h"

DESCRIBE(DistrictMultiplierDialog, BaseDialog, currentMultiplierLabelText, currentMultiplierValueText,
         currentWealthMultiplierLabelText, currentWealthMultiplierValueText);

namespace {

/// A number as the game writes it by default: no more digits than it needs.
std::string Multiplier(float value) {
    // A bonus of 1.5 becomes "1.5x", without trailing zeros.
    return fmt::format("{}x", value);
}

} // namespace

void DistrictMultiplierDialog::Populate() {
    PrestigeManager& prestige = PrestigeManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    // The next level is the total level plus one: at a total of 3 the configuration of level 4 is
    // asked for.
    if (const auto next = prestige.GetLevelConfig(prestige.GetTotalPrestigeLevel() + 1)) {
        SetText(currentWealthMultiplierLabelText,
                texts.GetPrefixedText("InfoMessage_", "NextPrestigeLevelEffectLabel"));
        SetText(currentWealthMultiplierValueText, GetBonusValueText(next.get()).value_or(""));
    } else {
        // Missing next data is logged but does not stop the method; the current level's texts are
        // still filled in below.
        Log::Warning("Cannot populate DistrictMultiplierDialog; nextLevelConfig is not set");
    }
    SetText(currentMultiplierLabelText, texts.GetText("WealthInfoDialog_CurrentMultiplierLabelText"));
    SetText(currentWealthMultiplierLabelText, texts.GetText("WealthInfoDialog_CurrentWealthMultiplierLabelText"));
    // Without an active level there are no current multipliers, and this step leaves the value
    // labels alone.
    if (const auto& current = prestige.activeLevelConfig()) {
        SetText(currentMultiplierValueText, Multiplier(current->productionBonus));
        SetText(currentWealthMultiplierValueText, Multiplier(current->districtProductionMultiplier));
    }
}

std::optional<std::string> DistrictMultiplierDialog::GetBonusValueText(const PrestigeLevelConfig* levelConfig) {
    // Written as a negated comparison so that a value that is not a number is turned away along
    // with zero and negative ones.
    if (!levelConfig || !(levelConfig->productionBonus > 0))
        return std::nullopt;
    return LocalizationManager::instance().GetPrefixedText(
        "InfoMessage_", "PrestigeLevelBonusApplied", {{"bonus", fmt::format("{}", levelConfig->productionBonus)}});
}
