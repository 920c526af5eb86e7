// What greets the player after an absence.

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/NumberPrecisionUtil.h"
#include "meta/expedition/ExpeditionManager.h"
#include "production/idle/IdleManager.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "production/idle/dialogs/WelcomeBackOffers.h"
#include "rewards/GrantHelper.h"
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/transactions/Transaction.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

Routine DisplayInterstitialWhenUncovered() {
    co_await Until([] { return !ViewManager::instance().activeDialog(); });
    if (!SubscriptionManager::instance().TryDisplayInterstitialDialog())
        GrantHelper::TryGrantUser();
}

} // namespace

bool IdleManager::TryDisplayWelcomeBackDialog(const ResourceAmounts& resourcesGained, int offlineTime) {
    // The earnings are the current mode's, and so is the save that their offers land in, wherever the player is
    // when they take one.
    const GameMode earnedIn = GameModeRecord::current().gameMode;
    const auto multiply = [resourcesGained, offlineTime, earnedIn](int multiplier, const std::shared_ptr<ICost>& cost) {
        return instance().TryMultiplyWelcomeBackDialogResources(resourcesGained, multiplier, cost, offlineTime,
                                                                earnedIn);
    };
    auto options = std::make_shared<WelcomeBackDialog::Options>();
    options->offlineTime = offlineTime;
    options->resourcesEarned = resourcesGained;
    // A subscriber is offered the doubling without a video, and the button says so.
    const bool skipsAds = WelcomeBackOffers::SkipsAds();
    options->video.text = LocalizationManager::instance().GetText(skipsAds ? "ConfirmMessage_SkipAd" : "WatchAd");
    options->video.iconSprite =
        SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", skipsAds ? "SkipAd" : "WatchAd");
    options->video.callback = options->paid.callback = multiply;
    options->closeButtonCallback = Guard(&IdleManager::OnProcessOfflineComplete);
    return DialogHelper::DisplayWelcomeBackDialog(options, false) != nullptr;
}

void IdleManager::WelcomeBack(const ResourceAmounts& resourcesGained, int offlineTime) {
    // A welcome back already waiting greets this absence too, as one: its offers multiply both.
    if (m_welcomeWhenUncovered.running()) {
        for (const auto& [resource, amount] : resourcesGained)
            m_awaitedWelcomeEarnings[resource] += amount;
        m_awaitedWelcomeTime = TimeUtil::ClampSeconds(int64_t{m_awaitedWelcomeTime} + offlineTime);
        return;
    }
    if (TryDisplayWelcomeBackDialog(resourcesGained, offlineTime))
        return;
    // Another dialog is open, the player's own or one that the start opened: the welcome back waits for it to close,
    // rather than leave the earnings untold and their offers untaken. In the first tutorials it is not shown then
    // either, and the return goes on as without it.
    if (!ViewManager::instance().activeDialog())
        return OnProcessOfflineComplete();
    m_awaitedWelcomeEarnings = resourcesGained;
    m_awaitedWelcomeTime = offlineTime;
    m_welcomeWhenUncovered = StartRoutine(WelcomeBackWhenUncovered());
}

Routine IdleManager::WelcomeBackWhenUncovered() {
    co_await Until([] { return !ViewManager::instance().activeDialog(); });
    const ResourceAmounts earnings = std::exchange(m_awaitedWelcomeEarnings, {});
    if (!TryDisplayWelcomeBackDialog(earnings, std::exchange(m_awaitedWelcomeTime, 0)))
        OnProcessOfflineComplete();
}

bool IdleManager::TryMultiplyWelcomeBackDialogResources(const ResourceAmounts& resources, int multiplier,
                                                        const std::shared_ptr<ICost>& cost, int timePeriod,
                                                        GameMode gameMode) {
    if (resources.empty()) {
        Log::Warning("Failed to multiply resources; resources is not set");
        return false;
    }
    if (multiplier <= 0)
        Log::Warning("Failed to multiply resources; multiplier is zero or negative");
    if (multiplier <= 1)
        return false;

    Rewards extras;
    for (const auto& [resource, amount] : resources)
        if (const double extra = NumberPrecisionUtil::Floor(amount * (multiplier - 1)); extra != 0)
            extras.push_back(std::make_shared<ResourceReward>(resource, extra));
    // Nothing earned multiplies to nothing, and no price is taken for it.
    if (extras.empty()) {
        Log::Info("Nothing to multiply");
        return false;
    }
    // What was paid and gained is reported from what the player held before.
    auto report = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    const TransactionOutcome outcome =
        Transaction("WelcomeBackOffer", gameMode == GameMode::None ? GameMode::Default : gameMode)
            .Prepare([cost, timePeriod, report] {
                if (const auto* paid = cost ? cost->As<ResourceCost>() : nullptr)
                    report->emplace(paid->resourceName == ResourceName::PREMIUM ? "PurchaseHC" : "PurchaseSC",
                                    std::to_string(timePeriod), "WelcomeBackUpsell");
            })
            .Pay(cost)
            .Grant(extras)
            .Report([report](const TransactionOutcome&) {
                if (*report)
                    Vazorodo::AnalyticsHelper::TrackEvent(**report);
            })
            .Execute();
    if (outcome.refusal) {
        Log::Info("Not enough resources");
        return false;
    }
    return true;
}

void IdleManager::OnProcessOfflineComplete() {
    Vazorodo::AnalyticsHelper::TrackEvent("swrve.welcome_dialog_closed", Json::MakeObject());
    TryDisplayInterstitialDialog();
    ExpeditionManager& expedition = ExpeditionManager::instance();
    if (expedition.IsEnabled() && expedition.ShouldShowPopup())
        DialogHelper::DisplayExpeditionDialog(true);
}

void IdleManager::TryDisplayInterstitialDialog() {
    CancelDisplayInterstitialDialog();
    m_tryDisplayInterstitialDialog = StartRoutine(DisplayInterstitialWhenUncovered());
}
