/*
 * Keeps one investment's level, rank progress and purchase button up to date. Events and Populate
 * mark the display as due, and OnUpdate then runs Refresh, which also comes round at a fixed
 * interval to catch changes such as new points. Refresh works out the number of levels, their cost
 * and the purchase state, in that order, and draws both halves from them. A click works out the
 * number anew and hands it to InvestmentManager, whose purchase event starts the pulse, the
 * fly-ups and the rank effect.
 */
#include "gameboard/displays/InvestmentUI.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "framework/scene/GameObjectUtil.h"
#include "framework/util/StringUtil.h"
#include "production/investments/InvestmentManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/costs/CostHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/progress/ProgressBarBehaviour.h"
#include "ui/widgets/UIFlyUp.h"

DESCRIBE(InvestmentUI, BaseViewBehaviour, rankContainer, levelLabel, rankProgressBar, rankProjectedProgressBar,
         progressBarContainer, rankUpPfx, purchaseButton, hidePurchaseButtonWhenMaxedOut, purchaseCostLabel,
         freeCostLabel, unlockCostLabel, purchaseMessageLabel, purchaseCoin, unlockCoin,
         purchaseCostTextColorCanPurchase, purchaseCostTextColorCannotPurchase, tutorialPointerTarget, OnPurchaseClick);

namespace {

constexpr float LEVEL_PULSE_SCALE = 1.2f;
constexpr float LEVEL_PULSE_TIME = 0.1f;
constexpr float FLY_UP_INTERVAL = 0.2f;
constexpr Color FLY_UP_COLOR{0, 1, 0, 1};

/// The introduction has the buildings bought in the order in which the goods pass through them.
bool IsHeldBackByIntroduction(InvestmentType type) {
    // Once the introduction is over nothing is held back. Until then a collector waits for the
    // generator's tutorial and a seller for the collector's.
    TutorialManager& tutorials = TutorialManager::instance();
    if (tutorials.IsIntroductionFTUEFinished())
        return false;
    return (type == InvestmentType::Collector && !tutorials.IsTutorialFinished("FTUEInvestmentGenerator")) ||
           (type == InvestmentType::Seller && !tutorials.IsTutorialFinished("FTUEInvestmentCollector"));
}

void ShowLabel(Label* label, bool shown, const std::string& text = {}) {
    BaseBehaviour::SetActive(label, shown, true);
    if (shown)
        BaseBehaviour::SetText(label, text, true);
}

void ShowProgress(ProgressBarBehaviour* bar, int value, int maximum) {
    if (!bar)
        return;
    // The maximum goes first, so the value isn't set against the range of an earlier rank or
    // investment.
    bar->SetMaxValue(maximum);
    bar->SetCurrentValue(value);
}

} // namespace

// A new buy amount can change any investment's price, so it refreshes without a filter. The
// automation event compares names when it arrives, because a pooled display can change its
// investment.
void InvestmentUI::OnCreate() {
    Listen(InvestmentManager::buyAmountChangedEvent, &InvestmentUI::ForceRefreshOnNextUpdate);
    Listen(InvestmentManager::investmentPurchasedEvent, &InvestmentUI::OnPurchased);
    Listen(InvestmentManager::investmentAutomationUnlockedEvent, [this](const std::string& name) {
        if (investmentConfig && investmentConfig->name == name)
            ForceRefreshOnNextUpdate();
    });
}

void InvestmentUI::Populate(std::shared_ptr<const InvestmentConfig> config, bool flip) {
    investmentConfig = std::move(config);
    // FlipHorizontal reverses the present orientation, so it may run only when the flag changes; a
    // second Populate with the same flag must not turn the display back.
    if (std::exchange(m_flip, flip) != flip)
        FlipHorizontal();
    ForceRefreshOnNextUpdate();
}

void InvestmentUI::AssetPoolRelease() {
    // The default flip of false also undoes any mirroring before the next use.
    Populate(nullptr);
    builtOffset = {};
    Place(false);
}

void InvestmentUI::Place(bool built) {
    // The first call remembers the template's position, so nothing may move the node before it.
    // Later positions are reckoned from there and don't add up: a place of (10, 20) and an offset
    // of (0, 30) give (10, 50) on every refresh.
    if (!m_place)
        m_place = node().position();
    node().SetPosition(*m_place + (built ? builtOffset : Vec2{}));
}

void InvestmentUI::FlipHorizontal() {
    TransformUtil::FlipTransformHorizontal(&node());
    TransformUtil::FlipTransformHorizontal(progressBarContainer, true);
    // These labels are flipped along with the node so that the two mirrorings cancel out and the
    // text stays readable.
    for (const Label* label : {purchaseCostLabel.get(), purchaseMessageLabel.get()})
        if (label)
            TransformUtil::FlipTransformHorizontal(&label->node());
}

int InvestmentUI::CalculatePurchaseAmount() const {
    if (!investmentConfig)
        return 0;
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string& name = investmentConfig->name;
    const int level = investments.GetInvestmentLevel(name);
    // A free first purchase is for one level, whatever buy amount is chosen.
    if (level == 0 && investments.HasFreeFirstPurchase(name))
        return 1;
    // At least 1 even when nothing is affordable, so there is still a price to show.
    if (investments.buyAmount() == InvestmentManager::BUY_MAX)
        return std::max(investments.GetMaxPurchasableInvestmentLevels(name), 1);
    // Limited to the levels left: a buy amount of 10 at level 95 of 100 gives 5, and at level 100
    // it gives 0.
    return std::min(investments.buyAmount(), investments.GetMaxInvestmentLevel(name) - level);
}

bool InvestmentUI::CanPurchase() const {
    return !investmentConfig || PrerequisiteHelper::CheckPrerequisites(investmentConfig->purchasePrereqs);
}

void InvestmentUI::OnPurchaseClick() {
    // The amount is 0 without an investment, so the null config isn't dereferenced.
    if (const int levels = CalculatePurchaseAmount(); levels > 0)
        InvestmentManager::instance().PurchaseInvestment(investmentConfig->name, levels);
}

void InvestmentUI::OnUpdate() {
    // The throttle is asked last, so a forced refresh isn't used up while the game isn't ready.
    if (!GameManager::IsReady() || !m_refresh.Every(REFRESH_INTERVAL))
        return;
    if (investmentConfig)
        Refresh();
}

void InvestmentUI::Refresh() {
    const int levels = CalculatePurchaseAmount();
    const double cost = InvestmentManager::instance().GetInvestmentPurchaseCost(investmentConfig->name, levels);
    // RefreshRank and RefreshPurchase both read this state, so it has to be set before them.
    m_purchaseState = CalculatePurchaseState(cost);
    RefreshRank(levels);
    RefreshPurchase(cost);
}

InvestmentUI::PurchaseState InvestmentUI::CalculatePurchaseState(double cost) const {
    const InvestmentManager& investments = InvestmentManager::instance();
    // The top level is tested first, so a finished investment isn't reported as too expensive. One
    // held back by the introduction shares its state with a price that can't be paid, and so gets
    // the same grey button.
    if (investments.GetInvestmentLevel(investmentConfig->name) >=
        investments.GetMaxInvestmentLevel(investmentConfig->name))
        return PurchaseState::MaxedOut;
    if (ResourceManager::instance().GetResourceAmount(ResourceName::POINTS) < cost ||
        IsHeldBackByIntroduction(investmentConfig->type))
        return PurchaseState::NotEnoughResources;
    return PurchaseState::Purchasable;
}

void InvestmentUI::RefreshRank(int levelsToBuy) {
    const int level = InvestmentManager::instance().GetInvestmentLevel(investmentConfig->name);
    SetActive(rankContainer, level > 0, true);
    Place(level > 0);

    std::string text = StringUtil::FormatInt(level);
    if (m_purchaseState == PurchaseState::Purchasable)
        text = LocalizationManager::instance().GetText("InvestmentBuyLevelAndBuyAmount",
                                                       {{"level", text}, {"buy", StringUtil::FormatInt(levelsToBuy)}});
    SetText(levelLabel, std::move(text), true);

    const int rank = investmentConfig->GetRankForLevel(level);
    const int rankStart = investmentConfig->GetRequiredLevelsForRank(rank);
    const bool lastRank = rank >= investmentConfig->GetMaxRank();
    // Progress counts from the start of the rank: with ranks at levels 25 and 50, level 30 gives 5
    // of 25, and buying 10 projects 15. The last rank has no next one, so the level is set against
    // the rank's own start, such as 120 of 100, which fills the bar.
    const int maximum = lastRank ? rankStart : investmentConfig->GetRequiredLevelsForRank(rank + 1) - rankStart;
    const int value = lastRank ? level : level - rankStart;
    ShowProgress(rankProgressBar, value, maximum);
    SetActive(rankProjectedProgressBar, levelsToBuy > 0, true);
    ShowProgress(rankProjectedProgressBar, value + levelsToBuy, maximum);
}

void InvestmentUI::ShowCoin(Node* coin, bool show) {
    SetActive(coin, show, true);
    // The price is paid in the money of the town shown: a festival's own coin in a festival.
    if (Image* image = show && coin ? coin->GetComponent<Image>() : nullptr)
        if (const Sprite icon = SpriteManager::instance().GetResourceIcon(ResourceName::POINTS);
            icon && image->sprite != icon)
            image->sprite = icon;
}

void InvestmentUI::RefreshPurchase(double cost) {
    const bool allowed = CanPurchase();
    const bool maxedOut = m_purchaseState == PurchaseState::MaxedOut;
    SetActive(purchaseButton, !(maxedOut && hidePurchaseButtonWhenMaxedOut), true);
    // The message replaces the price only while the conditions are met; otherwise the price is
    // drawn even at the top level.
    if (allowed && maxedOut) {
        ShowLabel(purchaseCostLabel, false);
        SetActive(purchaseCoin, false, true);
        ShowLabel(purchaseMessageLabel, true, LocalizationManager::instance().GetText("Investment_Max"));
    } else {
        SetPurchaseCostUI(cost);
    }

    const bool interactable = allowed && m_purchaseState == PurchaseState::Purchasable;
    // A press that began on the grey button must not show once it turns green.
    if (purchaseButton && std::exchange(purchaseButton->interactable, interactable) != interactable && interactable)
        purchaseButton->OnPointerExit({});
}

void InvestmentUI::SetPurchaseCostUI(double cost) {
    // An unlocked investment has its price on purchaseCostLabel, a locked one on unlockCostLabel
    // or, when free, on freeCostLabel. A free price has no coin.
    const bool free = cost <= 0;
    const bool unlocked = InvestmentManager::instance().IsInvestmentUnlocked(investmentConfig->name);
    const std::string text = CostHelper::LocalizeAmountOrFree(cost, free);
    ShowCoin(purchaseCoin, !free && unlocked);
    ShowCoin(unlockCoin, !free && !unlocked);
    ShowLabel(unlockCostLabel, !free && !unlocked, text);
    ShowLabel(freeCostLabel, free && !unlocked, text);
    ShowLabel(purchaseCostLabel, unlocked, text);
    // An earlier refresh may have left the maximum message showing.
    ShowLabel(purchaseMessageLabel, false);
    SetColor(unlocked ? purchaseCostLabel : freeCostLabel,
             m_purchaseState == PurchaseState::NotEnoughResources ? purchaseCostTextColorCannotPurchase
                                                                  : purchaseCostTextColorCanPurchase,
             true);
}

void InvestmentUI::OnPurchased(const std::string& investmentName, const Rewards& rewards, bool rankedUp, bool) {
    // Comes before the name check, because buying another investment also changes the points that
    // this price is compared with.
    ForceRefreshOnNextUpdate();
    if (!investmentConfig || investmentConfig->name != investmentName)
        return;
    if (levelLabel) {
        Node& label = levelLabel->node();
        // A quick second purchase can cut off a pulse at a scale of, say, 1.1. Without the reset
        // the next pulse would start from there and return to it.
        Tween::CancelAll(label);
        label.SetScale(1);
        Tween::Scale(label, LEVEL_PULSE_SCALE, LEVEL_PULSE_TIME).PingPong(1);
        FlyUpWorkerRewards(rewards);
    }
    if (rankedUp && rankUpPfx)
        rankUpPfx->Play();
}

void InvestmentUI::FlyUpWorkerRewards(const Rewards& rewards) {
    UIFlyUp::Options options;
    options.textColor = FLY_UP_COLOR;
    for (const auto& reward : RewardHelper::GetRewards<ResourceReward>(rewards)) {
        if (reward->resourceName != ResourceName::WORKERS)
            continue;
        options.text = "+" + StringUtil::Abbreviate(reward->amount);
        options.iconSprite = SpriteManager::instance().GetResourceIcon(ResourceName::WORKERS);
        UIFlyUp::CreateAndAttachBonus(&levelLabel->node(), options);
        // Other rewards are skipped before this line, so the workers' fly-ups follow each other
        // 0.2 seconds apart without gaps.
        options.delay += FLY_UP_INTERVAL;
    }
}
