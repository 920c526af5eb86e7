/*
 * Fills the narrator dialogs that list earnings as rows of an icon and a shortened amount.
 * MakeOptions builds a one-button set of options in which the cancel button plays the OK button.
 * The offline dialog changes that set when an ad bonus is allowed, hands it to
 * NarratorConfirmDialog and then fills its own list and containers. Its cancel button reports to
 * IdleManager that the offline processing is complete.
 */
#include "production/idle/dialogs/EarningsNarratorDialogs.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "production/idle/IdleManager.h"
#include "ui/iconized/IconizedListCell.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(BaseEarningsNarratorDialog, NarratorConfirmDialog, resourcesLayout);
DESCRIBE(ReturnFromOfflineNarratorDialog, BaseEarningsNarratorDialog, bonusResourcesLayout, arrowContainer,
         bonusResourcesContainer);

std::shared_ptr<NarratorConfirmDialog::Options> BaseEarningsNarratorDialog::MakeOptions(std::string_view headerKey,
                                                                                        int duration) {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<Options>();
    options->messageText = texts.GetText(headerKey, {{"duration", texts.FormatTime(duration, 2)}});
    options->narratorOptions = CommonNarrator::DEFAULT_HAPPY;
    options->forceClose = true;
    options->acceptButtonVisible = false;
    options->cancelButtonVisible = true;
    options->cancelButtonText = texts.GetText("OK");
    options->cancelButtonBackgroundSprite = SpriteManager::instance().LoadSprite("ButtonGreen");
    return options;
}

// Rows follow the iteration order of the map, and an amount of zero gets a row too. An empty map
// hands an empty list to PopulateCells.
void BaseEarningsNarratorDialog::PopulateList(IconizedListCellLayout& list, const ResourceAmounts& resources) {
    IconizedListCellLayout::DataList lines;
    for (const auto& [resource, amount] : resources) {
        const auto& line = lines.emplace_back(std::make_shared<IconizedListCell::CellData>());
        line->icon = SpriteManager::instance().GetResourceIcon(resource);
        line->name = StringUtil::Abbreviate(amount);
    }
    list.PopulateCells(lines);
}

void ReturnFromOfflineNarratorDialog::Populate(int offlineDuration, const ResourceAmounts& resourcesGained,
                                               bool allowAdBonus, const ResourceAmounts& adBonusResources) {
    const auto options = MakeOptions("ReturnFromOfflineNarratorDialog_Header", offlineDuration);
    // Set outside the bonus branch, so that the button keeps this callback whether it reads OK or
    // Close.
    options->cancelButtonCallback = [] { IdleManager::instance().OnProcessOfflineComplete(); };
    if (allowAdBonus) {
        LocalizationManager& texts = LocalizationManager::instance();
        options->acceptButtonVisible = true;
        options->acceptButtonText = texts.GetText("plus_percent");
        options->acceptButtonIconSprite = SpriteManager::instance().LoadSprite("AdIcon");
        // With an accept button beside it, the cancel button gives up the OK text and the green
        // sprite that MakeOptions gave it.
        options->cancelButtonText = texts.GetText("Close");
        options->cancelButtonBackgroundSprite = nullptr;
        PopulateList(*bonusResourcesLayout, adBonusResources);
    }
    NarratorConfirmDialog::Populate(options);
    PopulateList(*resourcesLayout, resourcesGained);
    // Both nodes are set in either case, so that a dialog populated again without a bonus does not
    // keep showing the earlier one.
    SetActive(arrowContainer, allowAdBonus);
    SetActive(bonusResourcesContainer, allowAdBonus);
}
