/*
 * Puts the ad-hoc offers in front of the player and pays what the taps on them earn. Each
 * activation method checks that its offer is active, starts its offer period, and fills board
 * locators, sends out a pigeon or spawns an animal. Taps return through listeners: loot is rolled
 * and granted at once, then the offer is dismissed, unless a pigeon's loot leads on to a video
 * dialog. Trades and multiplied loot run as transactions that also send an analytics event. Both
 * board activations share m_numActiveGameboardLocationsForOffer, where a non-zero entry under the
 * offer's key blocks a second fill.
 */
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/adhoc/views/AdHocUpgradeCurrencyConfirmDialog.h"
#include "ads/animals/Animal.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/RewardHelper.h"
#include "rewards/loot/LootManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/InteractableDoober.h"
#include "ui/widgets/UIFlyUp.h"

// What the offers show: the board's buttons, the pigeon and the animals, and the videos they play.

namespace {

constexpr Color FLY_UP_COLOR{0.36f, 0.85f, 0.29f, 1};

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

void AdHocRewardManager::OnCreate() {
    Listen(PrestigeManager::onPrestigeEvent, &AdHocRewardManager::OnPrestige);
    // One listener on the class-wide event hears every doober. Animals carry an event each, so
    // they are listened to one by one as they spawn.
    Listen(InteractableDoober::dooberClicked,
           [this](InteractableDoober& doober) { OnInteractableDooberClick(&doober); });
}

void AdHocRewardManager::OnPrestige() {
    DismissAdHocReward(std::string(AD_HOC_FLYOVER_OFFER_NAME));
}

void AdHocRewardManager::ActivateAdHocAdGameboardLocations() {
    const std::string key(AD_HOC_AD_OFFER_BASE_NAME);
    // An existing count is left alone by try_emplace, so a repeated call while locations are
    // filled stops at the zero check below instead of filling them again.
    m_numActiveGameboardLocationsForOffer.try_emplace(key, 0);
    // The offer is found by a part of its name, while the count is kept under that shared part.
    // Differently named board offers therefore draw on one limit.
    const auto offer = std::dynamic_pointer_cast<IVideoOfferConfig>(GetEligibleOfferThatContains(key));
    if (!offer || m_numActiveGameboardLocationsForOffer[key] != 0 || m_adHocAdGameboardLocators.empty())
        return;
    const std::string name = offer->GetName();
    if (!IsOfferActive(name) || !AdPlatformManager::IsRewardVideoAvailable())
        return;
    // A reference into the map, so each increment is stored at once. Null locators use up no
    // place: with a limit of 2 and the list null, A, B, C, the loop fills A and B and leaves C.
    int& shown = m_numActiveGameboardLocationsForOffer[key];
    for (const Ref<AdHocAdGameboardLocator>& locator : m_adHocAdGameboardLocators) {
        if (locator && shown < MAX_ACTIVE_AD_OFFER_GAMEBOARD_LOCATIONS) {
            locator->Populate(offer);
            ++shown;
        }
    }
    // If every locator was null, nothing is on the board and the offer period must not start.
    if (shown > 0)
        StartOfferTimeReward(name);
    PruneUnusedAdHocUpgradeCurrencyAdTimers(name);
}

void AdHocRewardManager::DeactivateAdHocAdGameboardLocations() {
    for (const Ref<AdHocAdGameboardLocator>& locator : m_adHocAdGameboardLocators)
        if (locator)
            locator->Deactivate();
}

void AdHocRewardManager::ActivateAdHocTradeGameboardLocations() {
    const std::string key(AD_HOC_TRADE_OFFER_NAME);
    m_numActiveGameboardLocationsForOffer.try_emplace(key, 0);
    if (m_numActiveGameboardLocationsForOffer[key] != 0 || m_adHocTradeGameboardLocators.empty() || !IsOfferActive(key))
        return;
    const auto offer = std::dynamic_pointer_cast<AdHocTradeOfferConfig>(GetOffer(key));
    if (!offer)
        return;
    // A trade fills one place only, the first locator that is not null. The count is then set
    // straight to the maximum, which closes the zero check above to later calls.
    const auto locator = std::ranges::find_if(m_adHocTradeGameboardLocators,
                                              [](const Ref<AdHocTradeGameboardLocator>& place) { return bool(place); });
    if (locator == m_adHocTradeGameboardLocators.end())
        return;
    (*locator)->Populate(offer);
    m_numActiveGameboardLocationsForOffer[key] = MAX_ACTIVE_TRADE_OFFER_GAMEBOARD_LOCATIONS;
    StartOfferTimeReward(key);
}

void AdHocRewardManager::DeactivateAdHocTradeGameboardLocations() {
    for (const Ref<AdHocTradeGameboardLocator>& locator : m_adHocTradeGameboardLocators)
        if (locator)
            locator->Deactivate();
}

// Drops the timers left by board offers other than the kept one. Any timer whose key contains the
// base name goes, except the kept offer's start and cooldown. With base name B and kept offer B2,
// the start and cooldown of B2 stay and those of B1 are erased.
void AdHocRewardManager::PruneUnusedAdHocUpgradeCurrencyAdTimers(const std::string& keptOfferName) {
    StringMap<int>* timers = UserManager::instance().GetTimers();
    if (!timers)
        return;
    const std::string keptStart = std::string(AD_HOC_REWARD_OFFER_START_TIMESTAMP) + keptOfferName;
    const std::string keptCooldown = std::string(AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP) + keptOfferName;
    // Keys are gathered first and erased afterwards, because erasing from the map inside the range
    // loop would invalidate the iterator the loop stands on.
    std::vector<std::string> unused;
    for (const auto& [key, value] : *timers)
        if (Contains(key, AD_HOC_AD_OFFER_BASE_NAME) && key != keptStart && key != keptCooldown)
            unused.push_back(key);
    for (const std::string& key : unused)
        timers->erase(key);
}

// Null in three cases: the offer names no follower, no offer has that name, or the one found does
// not play a video.
std::shared_ptr<IVideoOfferConfig> AdHocRewardManager::GetFollowingVideoOffer(const AdHocOfferConfig& offer) const {
    if (offer.rewardVideoOfferName.empty())
        return nullptr;
    return std::dynamic_pointer_cast<IVideoOfferConfig>(GetOffer(offer.rewardVideoOfferName));
}

void AdHocRewardManager::ActivateAdHocFlyoverOffers() {
    const std::string name(AD_HOC_FLYOVER_OFFER_NAME);
    const auto offer = GetOffer(name);
    if (!offer || !IsOfferCached(name) || ViewManager::instance().GetNumInteractableDoobersOnScreen() != 0)
        return;
    if (!IsOfferActive(name))
        return;
    // The white pigeon announces that a video offer is active as it takes off. The tap checks this
    // again, so a white pigeon can still end in plain loot.
    const auto video = GetFollowingVideoOffer(*offer);
    const bool white = video && IsOfferActive(video->GetName());
    StartOfferTimeReward(name);
    ViewManager::instance().AddFlyoverDoobers(white ? "AdHoc_Pigeon_White" : "AdHoc_Pigeon", 1, offer);
    // The cooldown runs from the moment the pigeon is out.
    DismissAdHocReward(name);
}

void AdHocRewardManager::TryActivateAdHocTownHappeningsOffers() {
    TownHappeningsManager& town = TownHappeningsManager::instance();
    for (const std::string_view kind : TOWN_HAPPENINGS_OFFER_NAMES) {
        const std::string name(kind);
        const auto offer = GetOffer(name);
        // Each kind is judged by itself: one that cannot start now is skipped and the rest still
        // get their turn.
        if (!offer || !IsOfferActive(name) || !town.initialized())
            continue;
        StartOfferTimeReward(name);
        if (Animal* animal = town.SpawnAnimal(offer))
            Listen(animal->animalClickedEvent, [this](Animal& tapped) { OnAnimalClicked(&tapped); });
        // Capped or not, the offer's turn is over: its cooldown starts.
        DismissAdHocReward(name);
    }
}

// Plays the offer's video and reports through one of the two callbacks when it completes. A
// missing offer returns false without calling onFailure, so callers must look at the result as
// well.
bool AdHocRewardManager::TryWatchAdHocVideoForReward(std::shared_ptr<IVideoOfferConfig> offerConfig,
                                                     ListIRewardDelegate onSuccess, StringDelegate onFailure) {
    if (!offerConfig) {
        Log::Error("Failed to process {}.TryWatchAdHocVideoForReward; offerConfig is not set", className());
        return false;
    }
    // Read once and copied into the callback, which runs after this method has returned. A
    // range-set offer picks its video from the prestige level, so asking again on completion could
    // give another name than the one that was played.
    const std::string videoName = offerConfig->GetRewardVideoName();
    const std::string offerName = offerConfig->GetName();
    // A video that pays is the one this offer asked for: another's completion is a failure here.
    const auto completed = [videoName, offerName, onSuccess = std::move(onSuccess),
                            onFailure = std::move(onFailure)](const std::string& name, bool success) {
        // Success needs all three: the video completed, its name matches and its config is still
        // found. Otherwise the result is null and the failure branch runs.
        const auto video =
            success && name == videoName ? RewardVideoManager::instance().GetRewardVideoConfig(name) : nullptr;
        if (video) {
            if (onSuccess)
                onSuccess(video->rewards);
        } else if (onFailure) {
            onFailure("Failed to complete the reward video offer: " + offerName);
        }
    };
    return RewardVideoManager::instance().TryDisplayRewardVideo(videoName, completed, offerConfig->GetPlacementName());
}

// The taps

Rewards AdHocRewardManager::GrantLoot(const AdHocOfferConfig& offer, Node* origin) {
    // A roll may give nothing; the caller then receives an empty list. Otherwise the list holds
    // what the transaction applied, so the fly-ups show what was really received.
    const auto reward = LootManager::instance().RollForReward(offer.lootTableName, false);
    if (!reward)
        return {};
    // What a tap gave is kept, whatever happens to the game next.
    return Transaction("AdHocLoot", m_configMode)
        .Grant(reward, 1, false, origin)
        .Save(SavePolicy::Queued)
        .Execute()
        .GetAppliedRewards();
}

Transaction AdHocRewardManager::TradeTransaction(const std::shared_ptr<AdHocTradeOfferConfig>& offer) const {
    // Cost and reward are built once here and shared by the check and the payment. Each GetCost
    // call may choose another worker, so a second call could charge something that was not
    // checked.
    const auto cost = offer ? offer->GetCost() : nullptr;
    const auto reward = offer ? offer->GetReward() : nullptr;
    // The balances as the trade begins.
    auto economyEvent = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    Transaction trade("AdHocTrade", m_configMode);
    trade
        .Require([cost, reward]() -> std::optional<Refusal> {
            if (!cost || !reward)
                return Refusal{"AdHocOfferEnded"};
            return std::nullopt;
        })
        .Pay(cost)
        .Record([economyEvent] { economyEvent->emplace("TradeCards", "", "TradeCards"); })
        .Grant(reward, 1, true)
        .Report([economyEvent](const TransactionOutcome&) {
            if (*economyEvent)
                Vazorodo::AnalyticsHelper::TrackEvent(**economyEvent);
        })
        .Save(SavePolicy::Queued);
    return trade;
}

// The offer is dismissed whatever the outcome, so a refused trade also ends its turn. Callers
// learn of a refusal from the returned outcome alone.
TransactionOutcome AdHocRewardManager::Trade(const std::shared_ptr<AdHocTradeOfferConfig>& offer) {
    TransactionOutcome outcome = TradeTransaction(offer).Execute();
    if (offer)
        DismissAdHocReward(offer->name);
    return outcome;
}

// Grants the rewards exactly as passed: no multiplier is applied here, so the caller must hand
// over the final amounts. Without a video offer they are still granted, but no offer is dismissed
// and an error is logged.
TransactionOutcome AdHocRewardManager::GrantMultipliedLoot(const Rewards& rewards,
                                                           const std::shared_ptr<IVideoOfferConfig>& videoOffer) {
    // The recording and reporting steps are separate closures, so they share the event through
    // this pointer. It stays empty until the recording step has run, hence the check before
    // sending.
    auto economyEvent = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    TransactionOutcome outcome =
        Transaction("AdHocVideoLoot", m_configMode)
            .Record([economyEvent] { economyEvent->emplace("AdReward", "", "AdHocSoftCurrencyAd"); })
            .Grant(rewards)
            .Report([economyEvent](const TransactionOutcome&) {
                if (*economyEvent)
                    Vazorodo::AnalyticsHelper::TrackEvent(**economyEvent);
            })
            .Save(SavePolicy::Queued)
            .Execute();
    if (videoOffer)
        DismissAdHocReward(videoOffer->GetName());
    else
        Log::Error("The multiplied loot of a pigeon was granted without its video offer.");
    return outcome;
}

// Shows one fly-up per reward, all with the same delay. The scale is set on each fly-up after it
// is attached, so callers choose it to suit the parent node.
void AdHocRewardManager::ShowFlyUps(Node& parent, const Rewards& rewards, Vec2 scale) {
    for (const auto& reward : rewards) {
        UIFlyUp::Options options;
        options.text = reward->LocalizeAmount(1);
        options.textColor = FLY_UP_COLOR;
        options.iconSprite = reward->GetIcon();
        options.delay = 0.5f;
        if (UIFlyUp* flyUp = UIFlyUp::CreateAndAttachBonus(&parent, options, "TextFlyUp"))
            flyUp->node().SetScale(scale);
    }
}

void AdHocRewardManager::OnInteractableDooberClick(InteractableDoober* tapped) {
    if (!tapped)
        return;
    InteractableDoober& doober = *tapped;
    // The first tap takes the button away: one that comes after it anyway pays nothing more.
    if (doober.button) {
        if (!doober.button->interactable)
            return;
        doober.button->interactable = false;
    }
    const auto offerConfig = std::dynamic_pointer_cast<AdHocOfferConfig>(doober.offerConfig);
    if (!offerConfig)
        return;
    // A doober whose offer has no loot table pays nothing and does not fade here, yet it is still
    // removed below.
    if (!offerConfig->lootTableName.empty()) {
        // Forgotten, so that pausing and resuming the flights leaves this one alone.
        doober.moveTween = {};
        doober.FadeDooberTo(0, 1, 1);
        ApplyLootTableRewards(doober);
    }
    doober.RemoveAfter(10);
}

void AdHocRewardManager::ApplyLootTableRewards(InteractableDoober& doober) {
    const auto offerConfig = std::dynamic_pointer_cast<AdHocOfferConfig>(doober.offerConfig);
    if (!offerConfig)
        return;
    // The offer is looked up again by name, since the doober carries the config it was launched
    // with. If the offer is gone or its conditions no longer hold, the tap pays nothing.
    const auto offer = GetOffer(offerConfig->name);
    if (!offer || !PrerequisiteHelper::CheckPrerequisites(offer->prereqs))
        return;
    // The basic loot is granted before any dialog opens, so declining the video cannot lose it.
    Rewards granted = GrantLoot(*offer, &doober.node());
    const auto video = GetFollowingVideoOffer(*offer);
    if (video && !doober.dooberName.empty() && IsOfferCached(video->GetName()) &&
        AdPlatformManager::IsRewardVideoAvailable() && IsOfferActive(video->GetName())) {
        // The rewards are moved into the routine, so this branch must return before the fly-ups
        // below read them. It also leaves the offer undismissed.
        StartRoutine(DisplayAdHocDialog(Ref(&doober), std::move(granted), video));
        return;
    }
    ShowFlyUps(doober.node(), granted, {-1, 1});
    DismissAdHocReward(offer->name);
}

// The parameters are taken by value because the routine is suspended after its caller has
// returned; references to the caller's locals would dangle.
Routine AdHocRewardManager::DisplayAdHocDialog(Ref<InteractableDoober> doober, Rewards rewards,
                                               std::shared_ptr<IVideoOfferConfig> videoOffer) {
    co_await Seconds(0.3);
    auto options = std::make_shared<AdHocSoftCurrencyConfirmDialog::Options>();
    options->titleText = LocalizationManager::instance().GetText("ConfirmMessage_ViewAdHocSoftCurrencyAdTitle");
    options->closeButtonVisible = true;
    AdHocVideoDialogOptions::FillAcceptButton(*options, options->showGoVIPButton);
    if (auto* dialog = ViewManager::instance().StackDialog<AdHocSoftCurrencyConfirmDialog>(true))
        dialog->Populate(options, std::move(rewards), std::move(videoOffer), doober.get());
}

void AdHocRewardManager::OnAnimalClicked(Animal* tapped) {
    if (!tapped)
        return;
    Animal& animal = *tapped;
    const auto& offer = animal.offerConfig;
    // Tested before the listener is dropped, so an animal without loot keeps its listener and its
    // offer is not dismissed by the tap.
    if (!offer || offer->lootTableName.empty())
        return;
    // An animal pays once: a tap on its way out is heard by it alone.
    StopListening(animal.animalClickedEvent);
    const Rewards granted = GrantLoot(*offer, &animal.node());
    // The attachment point only affects the display: without it the loot has still been granted
    // and the offer is still dismissed.
    if (animal.flyUpAttachment)
        ShowFlyUps(*animal.flyUpAttachment, granted, {4, 4});
    DismissAdHocReward(offer->name);
}
