/*
 * Shows a worker with the price of the next level, and either levels the worker up or offers a
 * purchase that covers what is lacking. Populate stores the config and fills the fixed parts;
 * Refresh redoes whatever depends on level, cards and resources. Events from the resource and
 * worker managers call Refresh again while the dialog lives, so the click handlers change the
 * managers' state and leave the display to the events. Button visibility, guidance, price colour
 * and button face are each derived anew from the managers.
 */
#include "gameboard/dialogs/WorkerInfoDialog.h"

#include "content/assets/SpriteManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtil.h"
#include "gameboard/workers/WorkerLocator.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerScreen.h"
#include "rewards/RewardHelper.h"
#include "shop/ShopManager.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "state/resources/ResourceManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(WorkerInfoDialog, BaseDialog, workerPanel, workerLocator, descriptionText, resourceCostText, levelUpButton,
         levelUpButtonResourceImage, shopButton, levelUpButtonTutorialPointerTarget, infoText, levelUpDisplayElements,
         workerLevelUpPfx, offerSprite, offerPressedSprite, OnLevelUpClick, OnShopButtonClick);

namespace {

/// A red that can be read on the dark price tag.
constexpr Color UNAFFORDABLE_COLOR{1, 0.4f, 0.35f, 1};

// Offers no way to the shop while the shop is already open, whatever the worker screen allows.
bool CanLinkToShop() {
    return !ShopManager::IsShopOpen() && WorkerScreen::CanLinkToShop();
}

} // namespace

WorkerInfoDialog* DialogHelper::DisplayWorkerInfoDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                                        bool hideCurrentDialog) {
    if (IsMissing(workerConfig.get(), "worker info", "workerConfig"))
        return nullptr;
    return Display<WorkerInfoDialog>(hideCurrentDialog, workerConfig);
}

void WorkerInfoDialog::OnCreate() {
    // The balance of this one resource affects the price's colour and the button's face; changes
    // to others are ignored.
    Listen(ResourceManager::resourceAmountModifiedEvent, [this](const std::string& resourceName, double) {
        if (resourceName == WorkerManager::LEVEL_UP_RESOURCE)
            Refresh();
    });
    Listen(WorkerManager::workerCardModifiedEvent, [this](const std::string& workerName, int) {
        if (Shows(workerName))
            Refresh();
    });
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& workerName, int) {
        if (!Shows(workerName))
            return;
        // Off and on again starts the effect anew.
        SetActive(workerLevelUpPfx, false, true);
        SetActive(workerLevelUpPfx, true, true);
        Refresh();
    });
}

void WorkerInfoDialog::OnOpened() {
    BaseDialog::OnOpened();
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className());
}

// The trigger source is a single value in the manager, and a dialog such as WorkerUpgradeDialog
// sets its own. It must therefore be claimed again when this dialog returns to the top, not just
// on opening.
void WorkerInfoDialog::OnUnstacked() {
    WorkerManager::instance().SetWorkerUnlockUpgradeTriggerSource(className());
}

// Switches the effect off so that it is not still active when the dialog is shown again.
void WorkerInfoDialog::OnHidden() {
    BaseDialog::OnHidden();
    SetActive(workerLevelUpPfx, false, true);
}

void WorkerInfoDialog::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    // Must be stored before Refresh, since the helpers it calls read the worker from this member.
    m_workerConfig = std::move(workerConfig);
    if (!m_workerConfig)
        return;
    SetTitleText(m_workerConfig->LocalizeName());
    if (frame()) {
        frame()->SetHeader(SpriteManager::instance().LoadSprite("upgrade_flag"));
        SetColor(frame()->header, m_workerConfig->GetRarityColor(), true);
    }
    SetText(descriptionText, m_workerConfig->LocalizeDescription(), true);
    if (workerPanel)
        workerPanel->Populate(m_workerConfig);
    if (workerLocator)
        workerLocator->Populate(m_workerConfig, WORKER_LOCATOR_SCALE, false, false, false);
    Refresh();
}

void WorkerInfoDialog::Refresh() {
    if (!m_workerConfig)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const std::string& name = m_workerConfig->name;
    const bool maxed = workers.IsLevelMaxed(name);
    // Unowned means that no card was ever collected and the next level's card requirement is not
    // met either. With no cards and a requirement of 3, the shop button may take the place of the
    // level-up button; a single collected card brings the level-up button back. At the highest
    // level both are hidden.
    const bool unowned = workers.GetCumulativeWorkerCards(name) <= 0 && !workers.HaveRequiredCardsToLevelUp(name);

    SetActive(levelUpButton, !maxed && !unowned, true);
    SetActive(shopButton, !maxed && unowned && CanLinkToShop(), true);
    // These elements need an existing level as well as a next one, so a worker at level 0 can have
    // the level-up button without them.
    for (Node* element : levelUpDisplayElements)
        SetActive(element, !maxed && workers.GetWorkerLevel(name) > 0, true);
    SetText(infoText, maxed ? std::string() : GetGuidance(), true);
    ShowPrice();
    ShowButtonFace(workers.CanLevelUpWorker(m_workerConfig));
}

void WorkerInfoDialog::ShowButtonFace(bool canLevel) {
    Image* face = levelUpButton ? levelUpButton->image.get() : nullptr;
    // Without an offer sprite the button keeps the face it was built with.
    if (!face || !offerSprite)
        return;
    // Green is for what can be bought; a level that lacks cards or bread is offered for gems instead.
    if (!m_levelSprite) {
        // Keeps the button's own sprites before the first swap overwrites them. Reading them again
        // later could store the offer face as the level face.
        m_levelSprite = face->sprite;
        m_levelPressedSprite = levelUpButton->pressedSprite;
    }
    face->sprite = canLevel ? m_levelSprite : offerSprite;
    levelUpButton->pressedSprite = canLevel ? m_levelPressedSprite : offerPressedSprite;
}

void WorkerInfoDialog::ShowPrice() {
    const WorkerManager& workers = WorkerManager::instance();
    // A worker at level 0 is priced for level 1, one at level 4 for level 5.
    const int nextLevel = workers.GetWorkerLevel(m_workerConfig->name) + 1;
    SetText(resourceCostText, StringUtil::Abbreviate(workers.GetResourceCost(m_workerConfig->rarity, nextLevel)), true);
    SetColor(resourceCostText,
             workers.HaveRequiredResourcesToLevelUp(m_workerConfig) ? Color::White() : UNAFFORDABLE_COLOR, true);
    SetSprite(levelUpButtonResourceImage, SpriteManager::instance().GetResourceIcon(WorkerManager::LEVEL_UP_RESOURCE),
              true);
}

std::string WorkerInfoDialog::GetGuidance() const {
    const WorkerManager& workers = WorkerManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string& name = m_workerConfig->name;
    const std::string prefix = "InfoMessage_" + GetLocalizationPrefix();
    // A level that costs 10 cards with 4 in hand leaves 6 missing. Zero or less means that the
    // cards suffice.
    const int missingCards = workers.GetCardCost(workers.GetWorkerLevel(name) + 1) - workers.GetWorkerCards(name);

    // Enough cards alone do not make the level ready. If it still cannot be bought, the text stays
    // empty, and a shortage of resources shows in the colour of the price.
    if (missingCards <= 0)
        return workers.CanLevelUpWorker(m_workerConfig) ? texts.GetPrefixedText(prefix, "LevelUpReady") : "";
    // Has to come before the card count, because a worker without any cards would otherwise get
    // the message about missing cards.
    if (workers.GetCumulativeWorkerCards(name) <= 0)
        return texts.GetPrefixedText(prefix, "WorkerUnowned");
    return texts.GetPrefixedText(prefix, "CardsNeededToLevelUp", {{"amount", std::to_string(missingCards)}});
}

void WorkerInfoDialog::OnLevelUpClick() {
    WorkerManager& workers = WorkerManager::instance();
    if (workers.CanLevelUpWorker(m_workerConfig)) {
        // No Refresh follows here: the manager's level-up event triggers it, along with the
        // effect.
        workers.LevelUpWorker(m_workerConfig);
        AudioManager::instance().PlayEffect("Worker_LevelUp");
        return;
    }
    TrackNavEvent("clicked", "NotEnoughResources");
    // What the level lacks is offered for "Premium" instead.
    const std::shared_ptr<IShopItemConfig> bundle =
        SmartShopSystemHelper::BuildWorkerUpgradeBundleShopItemConfig(m_workerConfig);
    // Without a bundle there is nothing to sell, and the click ends after being tracked.
    if (!bundle)
        return;
    // The callback captures the button's reference instead of the dialog and tests it when the
    // purchase completes. If the button is gone by then, the rewards are shown without a starting
    // node.
    const Ref<Button> origin = levelUpButton;
    ShopManager::instance().PurchaseShopItem(
        bundle,
        [origin](const std::shared_ptr<IShopItemConfig>&, const Rewards& rewards) {
            Node* from = origin ? &origin->node() : nullptr;
            ViewManager::instance().AddDoobers(RewardHelper::GetDooberConfigs(rewards, from), 0.25f);
        },
        bundle->GetName(), true);
}

void WorkerInfoDialog::OnShopButtonClick() {
    // The card comes back when the player leaves the shop.
    DialogHelper::DisplayShopScreenWithDialogProxy(WorkerManager::SHOP_CATEGORY);
}
