/*
 * Draws one day of a course: its label, size and colours, its two rewards with their check marks
 * and, for a missed day, the buy button. Populate draws the rewards and the price, then calls
 * SetState and SetCheckMarks for what can change later; Refresh reruns just those two over the
 * same shared model. Reward and buy clicks raise events with the cell, while the premium button
 * offers the boost by itself. SetRewardButtons needs no cell, and the course page draws its
 * milestone rewards with it too.
 */
#include "meta/expedition/views/DayCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/expedition/ExpeditionShopItemConfig.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopItemUIHelper.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(DayCell, BaseBehaviour, dayButtonColorBlocked, dayBannerColorBlocked, dayButtonColorClaimable,
         dayBannerColorClaimable, dayButtonColorClaimed, dayBannerColorClaimed, dayRewardColorClaimed,
         dayRewardPremiumColorClaimed, dayButtonColorMissed, dayBannerColorMissed, dayButtonColorCurrent,
         dayBannerColorCurrent, currentDaySize, buyWithHardCurrency, day, rewardText, premiumRewardText,
         unlockPriceText, rewardIcon, premiumRewardIcon, rewardButton, premiumRewardButton, dayBannerImage,
         containerImage, checkMark, checkMarkPremium, premiumRewardLockImage, OnRewardClick, OnPremiumRewardClick,
         OnBuy);
DESCRIBE(DayCellLayout, AnyCellLayout);

namespace {

/// The card that a chest of the expedition shows in place of its own icon.
constexpr std::pair<std::string_view, std::string_view> EXPEDITION_CARDS[] = {
    {"Expedition_CommonCard", "Card_Common"},
    {"Expedition_RareCard", "Card_Rare"},
    {"Expedition_EpicCard", "Card_Epic"},
    {"Expedition_LegendaryCard", "Card_Legendary"},
};

constexpr float CLAIMED_LABEL_ALPHA = 0.6f;
constexpr float PASSED_PREMIUM_ALPHA = 0.4f;

} // namespace

void DayCell::Populate(std::shared_ptr<DayCellData> cellData) {
    BaseCell::Populate(std::move(cellData));
    // Read before SetState, which can give the node currentDaySize.
    normalSize = node().size();
    if (!data || !data->day || !data->dayModel)
        return;
    SetRewardButtons(data->day->reward, rewardIcon, rewardText);
    SetRewardButtons(data->day->premiumReward, premiumRewardIcon, premiumRewardText);
    // A day without a buy item, or whose item has no cost, is labelled as free.
    const auto cost = data->day->buyShopItem ? data->day->buyShopItem->GetCost() : nullptr;
    SetText(unlockPriceText, cost ? cost->LocalizeAmount() : LocalizationManager::instance().GetText("Free"), true);
    SetState(data->dayModel->state);
    SetCheckMarks();
}

void DayCell::Refresh() {
    if (!data || !data->dayModel)
        return;
    SetState(data->dayModel->state);
    SetCheckMarks();
}

void DayCell::SetColors(Color button, Color banner) {
    SetColor(containerImage, button, true);
    SetColor(dayBannerImage, banner, true);
}

void DayCell::SetState(DayModel::State state) {
    if (!data || !data->dayModel)
        return;
    // Hidden first for every state, so that a cell which leaves Missed does not keep its buy
    // button; only the Missed case can bring it back.
    SetActive(buyWithHardCurrency, false, true);
    switch (state) {
    case DayModel::State::Blocked:
        SetColors(dayButtonColorBlocked, dayBannerColorBlocked);
        break;
    case DayModel::State::Claimable:
        SetColors(dayButtonColorClaimable, dayBannerColorClaimable);
        break;
    case DayModel::State::Claimed:
        SetColors(dayButtonColorClaimed, dayBannerColorClaimed);
        if (rewardButton)
            SetColor(rewardButton->image, dayRewardColorClaimed, true);
        if (premiumRewardButton)
            SetColor(premiumRewardButton->image, dayRewardPremiumColorClaimed, true);
        break;
    case DayModel::State::Missed:
        SetColors(dayButtonColorMissed, dayBannerColorMissed);
        SetActive(buyWithHardCurrency, data->canBeBought, true);
        break;
    }

    if (data->isCurrentDay) {
        SetText(day, LocalizationManager::instance().GetText("Expedition_Today"), true);
        // Runs after the switch, because today's claimable day replaces the plain claimable
        // colours set there. Once claimed, it takes the claimed colours and its normal size again.
        if (state == DayModel::State::Claimable) {
            SetColors(dayButtonColorCurrent, dayBannerColorCurrent);
            node().SetSize(currentDaySize);
        } else if (state == DayModel::State::Claimed) {
            SetColors(dayButtonColorClaimed, dayBannerColorClaimed);
            node().SetSize(normalSize);
        }
    } else {
        // A refresh may find that this day is no longer today, so both the label and the size are
        // put back.
        SetText(day, data->day ? data->day->name : std::string(), true);
        node().SetSize(normalSize);
    }

    const bool premium = ExpeditionManager::instance().IsPremium();
    const DayModel& model = *data->dayModel;
    // The state and the claimed flag are stored apart, and both must allow the claim.
    SetInteractable(rewardButton, state == DayModel::State::Claimable && !model.claimedReward, true);
    // This button sells the boost and claims nothing, so it does not depend on the day's state: it
    // goes dead once the boost is held or the premium reward has been claimed.
    SetInteractable(premiumRewardButton, !model.claimedPremiumReward && !premium, true);
    SetActive(premiumRewardLockImage, !premium, true);
}

void DayCell::SetCheckMarks() {
    if (!data || !data->dayModel)
        return;
    const DayModel& model = *data->dayModel;
    if (day)
        day->color.a = model.state == DayModel::State::Claimed ? CLAIMED_LABEL_ALPHA : 1.0f;
    // Each reward shows either its check mark or its amount, so the two are switched in opposite
    // directions from one flag.
    SetActive(checkMark, model.claimedReward, true);
    SetActive(rewardText, !model.claimedReward, true);
    SetActive(checkMarkPremium, model.claimedPremiumReward, true);
    SetActive(premiumRewardText, !model.claimedPremiumReward, true);
    // A day claimed before the lantern was lit keeps its extra treasure out of reach: it reads as gone by.
    const float premiumAlpha =
        model.state == DayModel::State::Claimed && !model.claimedPremiumReward ? PASSED_PREMIUM_ALPHA : 1.0f;
    // A claimed day whose premium reward was not taken gets 0.4; a claimed day with both rewards,
    // and a day in another state, get 1.
    if (premiumRewardIcon)
        premiumRewardIcon->color.a = premiumAlpha;
    if (premiumRewardText)
        premiumRewardText->color.a = premiumAlpha;
}

void DayCell::SetRewardButtons(const std::shared_ptr<IShopItemConfig>& item, Image* image, Label* text) {
    // An absent item leaves the image and the label as they were; it does not hide them.
    if (!item)
        return;
    // The expedition's own kind lists its rewards as a reward set does.
    if (item->As<RewardShopItemConfig>() || item->As<ExpeditionShopItemConfig>()) {
        // Only the first reward is drawn, however many the item lists. An empty list clears the
        // amount and leaves the sprite unchanged.
        const Rewards rewards = item->GetRewards();
        const std::shared_ptr<IReward> first = rewards.empty() ? nullptr : rewards.front();
        SetEnabled(image, true, true);
        SetText(text, first ? first->LocalizeAmount() : std::string(), true);
        if (first)
            SetSprite(image, first->GetIcon(), true);
    } else if (item->As<PackRewardsShopItemConfig>()) {
        SetText(text, "x 1", true);
        // A name without "Expedition_" in it takes the shop's own icon. Otherwise the whole name
        // must match the table: "Expedition_RareCard" shows "Card_Rare", and a name that the table
        // lacks leaves the sprite unchanged.
        const std::string name = item->GetName();
        if (name.find("Expedition_") == std::string::npos) {
            SetSprite(image, ShopItemUIHelper::GetIcon(item.get()), true);
            return;
        }
        for (const auto& [itemName, card] : EXPEDITION_CARDS)
            if (name == itemName)
                SetSprite(image, SpriteManager::instance().LoadSprite(std::string(card)), true);
    }
}

void DayCell::OnRewardClick() {
    // Tested again here, as the button's interactable flag is only as fresh as the last SetState.
    if (!data || !data->dayModel || data->dayModel->state != DayModel::State::Claimable)
        return;
    onRewardClaimedEvent.Raise(*this);
    // Comes after the event, so that the cell shows the state its listeners left.
    Refresh();
}

// Reads no cell data, so the offer is the same for each day. Accepting leads to the shop, and the
// day itself is left unchanged.
void DayCell::OnPremiumRewardClick() {
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetText("Expedition_Boost_Upsell");
    options->closeButtonVisible = true;
    // The expedition comes back when the player leaves the shop.
    options->acceptButtonCallback = [] {
        // Captures nothing of the cell, so the answer does not depend on the cell still being
        // there.
        DialogHelper::DisplayShopScreenWithDialogProxy(ShopCategory::EXPEDITION_BOOST);
    };
    DialogHelper::DisplayConfirmDialog(options);
}

// Raised without a check and without a redraw; a listener has to test the cell's data itself, as
// ExpeditionDialog::OnDayBought does.
void DayCell::OnBuy() {
    onDayBoughtEvent.Raise(*this);
}
