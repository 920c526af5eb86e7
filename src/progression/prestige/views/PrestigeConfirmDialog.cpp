/*
 * Fills the dialog that asks the player to confirm a prestige, setting the current level's bonus
 * beside what the next level offers. The display function puts in the title and message, and
 * Populate hands the options to the base dialog before it fills the labels and icons of its own.
 * The figures are read from the managers at that moment and are not refreshed afterwards; nothing
 * here changes the prestige state.
 */
#include "progression/prestige/views/PrestigeConfirmDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/StringUtil.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(PrestigeConfirmDialog, ConfirmDialog, currentPrestigeLevelEffectBonusText, nextPrestigeLeveEffectBonusText,
         nextPrestigeLevelText, rewardCrateRarityText, workersResourceText, nextDistrictIcon, workersResourceIcon,
         tutorialPointerTarget);

namespace {

std::string Info(std::string_view key, const Replacements& replacements = {}) {
    return LocalizationManager::instance().GetPrefixedText("InfoMessage_", key, replacements);
}

// Empty when there is no level or its bonus is not above zero, so the label then claims no bonus.
// Otherwise 1.5 is first formatted as "1.5", and becomes "1,5" for a language with a decimal comma
// before it goes into the sentence.
std::string GetBonusValueText(const std::shared_ptr<const PrestigeLevelConfig>& level) {
    if (!level || level->productionBonus <= 0)
        return {};
    // The shortest form of the number, with the decimal mark of the player's language.
    const std::string bonus = StringUtil::ReplaceAll(fmt::format("{}", level->productionBonus), ".",
                                                     StringUtil::CurrentNumberCulture().decimalSeparator);
    return Info("PrestigeLevelBonusApplied", {{"bonus", bonus}});
}

// The rarity is fixed as Rare, for the name and for its colour alike; it is not read from the
// chest's contents. If the chest's promise changes, both have to be changed here.
std::string GetCrateText() {
    return Info("PrestigeConfirmDialog_CrateRewardLine1",
                {{"color", ColorUtil::ColorToHex(WorkerManager::instance().GetRarityColor(WorkerRarity::Rare))},
                 {"rarity", LocalizationManager::instance().GetText("WorkerRarity_Rare")}});
}

} // namespace

PrestigeConfirmDialog* DialogHelper::DisplayPrestigeConfirmDialog(std::shared_ptr<ConfirmDialog::Options> options,
                                                                  bool hideCurrentDialog) {
    return DisplayWithButtons<PrestigeConfirmDialog>(
        options, {.close = true}, hideCurrentDialog, "confirm", [](ConfirmDialog::Options& stacked) {
            stacked.titleText = LocalizationManager::instance().GetText("ConfirmTitle_Prestige");
            stacked.messageText = Info("CurrentPrestigeLevelLabel");
        });
}

void PrestigeConfirmDialog::Populate(std::shared_ptr<Options> options) {
    // The options are moved away here, so nothing below may read them.
    ConfirmDialog::Populate(std::move(options));
    const PrestigeManager& prestige = PrestigeManager::instance();
    // At total level 4 the text, the icon and the configuration below are all those of level 5.
    const int nextLevel = prestige.GetTotalPrestigeLevel() + 1;
    const auto nextLevelConfig = prestige.GetLevelConfig(nextLevel);
    // A missing configuration does not stop the dialog: the next bonus becomes an empty text,
    // while the level number and district icon need only the number and are still set.
    if (!nextLevelConfig)
        Log::Warning("Cannot populate {}; nextLevelConfig is not set", className());

    SetText(currentPrestigeLevelEffectBonusText, GetBonusValueText(prestige.activeLevelConfig()), true);
    SetText(nextPrestigeLeveEffectBonusText, GetBonusValueText(nextLevelConfig), true);
    SetText(nextPrestigeLevelText,
            Info("PrestigeConfirmDialog_NewTownRewardLine1", {{"level", std::to_string(nextLevel)}}), true);
    SetText(rewardCrateRarityText, GetCrateText(), true);
    // The name here and the icon below use the same resource constant, which keeps them in
    // agreement.
    SetText(workersResourceText, LocalizationManager::instance().GetResourceName(WorkerManager::LEVEL_UP_RESOURCE),
            true);

    SpriteManager& sprites = SpriteManager::instance();
    SetSprite(nextDistrictIcon,
              sprites.LoadPrefixedSpriteForCurrentGameMode("DistrictIcon_", std::to_string(nextLevel)), true);
    SetSprite(workersResourceIcon, sprites.GetResourceIcon(WorkerManager::LEVEL_UP_RESOURCE), true);
}
