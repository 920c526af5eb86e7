/*
 * Moves the configured offers between inactive and active by comparing the server's clock with
 * saved timestamps. PreInitialize picks the configuration, so it has to run before Initialize,
 * which lists the named offers as inactive and works their states out afresh. From then on
 * OnUpdate passes one queued offer at a time to TryUpdateAdHocRewardState, which activates it,
 * dismisses it or leaves it. The states live in memory; the timestamps and the viewed flag go
 * through UserManager.
 */
#include "ads/adhoc/AdHocRewardManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/adhoc/config/AdHocExchangeOfferConfig.h"
#include "ads/adhoc/config/AdHocTradeOfferConfig.h"
#include "ads/adhoc/config/AdHocVideoOfferConfig.h"
#include "engine/core/Random.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "framework/config/ConfigManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/util/Interpolation.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(AdHocRewardManager);

namespace {

int64_t Now() {
    return TimeManager::instance().GetServerTime();
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

} // namespace

Routine AdHocRewardManager::PreInitialize() {
    // Outside the two modes the warning is given there, and the configuration in hand stays.
    if (const std::optional<bool> fromEvent = UsesEventConfig()) {
        ConfigManager& configs = ConfigManager::instance();
        m_config = *fromEvent ? configs.GetEventConfig<AdHocRewardConfig>("adHocReward")
                              : configs.GetConfig<AdHocRewardConfig>(ConfigManager::DEFAULT_DIRECTORY, {}, true);
        m_configMode = *fromEvent ? GameMode::UserEvent : GameMode::Default;
    }
    co_await NextFrame();
}

// Cache, queue and board places of an earlier run are dropped, so the board has to register its
// places again afterwards.
Routine AdHocRewardManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_offerCache.emplace();
    m_offerQueue.emplace();
    m_numActiveGameboardLocationsForOffer.clear();
    m_adHocAdGameboardLocators.clear();
    m_adHocTradeGameboardLocators.clear();
    if (m_config) {
        // The name goes into the cache before the update, because SetState ignores names that are
        // not there.
        for (const auto& offer : m_config->offers) {
            if (!offer || offer->name.empty())
                continue;
            (*m_offerCache)[offer->name] = AdHocOfferState::Inactive;
            // Asked again for each offer: the conditions may name an offer that the one before has just activated.
            if (PrerequisiteHelper::CheckPrerequisites(m_config->prereqs))
                TryUpdateAdHocRewardState(offer->name);
        }
    }
    // Set only after the loop, since Tick refuses to work until then.
    m_initialized = true;
    co_await NextFrame();
}

Routine AdHocRewardManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

// Queries

std::shared_ptr<AdHocOfferConfig> AdHocRewardManager::GetOffer(const std::string& name) const {
    if (!m_config || name.empty())
        return nullptr;
    for (const auto& offer : m_config->offers)
        if (offer && !offer->name.empty() && offer->name == name)
            return offer;
    return nullptr;
}

std::shared_ptr<AdHocOfferConfig> AdHocRewardManager::GetEligibleOfferThatContains(std::string_view text) const {
    if (!m_config)
        return nullptr;
    for (const auto& offer : m_config->offers) {
        if (!offer || offer->name.empty() || !Contains(offer->name, text))
            continue;
        // A range set chooses its video by the player's state instead.
        const AdHocOfferConfig& entry = *offer;
        // typeid compares the exact class, so a type derived from the range set would still have
        // its conditions checked.
        if (typeid(entry) == typeid(AdHocVideoOfferRangeSetConfig) ||
            PrerequisiteHelper::CheckPrerequisites(offer->prereqs))
            return offer;
    }
    return nullptr;
}

bool AdHocRewardManager::IsOfferCached(const std::string& name) const {
    return m_offerCache && !name.empty() && m_offerCache->contains(name);
}

AdHocOfferState AdHocRewardManager::GetAdHocOfferState(const std::string& name) const {
    return IsOfferCached(name) ? m_offerCache->at(name) : AdHocOfferState::Inactive;
}

bool AdHocRewardManager::IsOfferActive(const std::string& name) const {
    return GetAdHocOfferState(name) == AdHocOfferState::Active;
}

bool AdHocRewardManager::IsOfferEligible(const std::string& name) const {
    const auto offer = GetOffer(name);
    return offer && PrerequisiteHelper::CheckPrerequisites(offer->prereqs);
}

bool AdHocRewardManager::IsEnabled() const {
    return m_config && PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

int AdHocRewardManager::GetOfferPeriod(const std::string& name) const {
    const auto offer = GetOffer(name);
    return offer ? offer->offerPeriod : 0;
}

int AdHocRewardManager::GetCooldownPeriod(const std::string& name) const {
    const auto offer = GetOffer(name);
    return offer ? offer->cooldownPeriod : 0;
}

int AdHocRewardManager::GetPercentChanceToSupress(const std::string& name) const {
    const auto offer = GetOffer(name);
    return offer ? offer->percentChanceToSuppress : 0;
}

float AdHocRewardManager::GetFeatureButtonFidgetDelayTime(const std::string& name) const {
    const auto offer = GetOffer(name);
    return offer ? static_cast<float>(offer->fidgetDelayTime) : std::numeric_limits<float>::max();
}

// What is saved

int AdHocRewardManager::GetAdHocTimer(const std::string& name, std::string_view keyPrefix) const {
    if (name.empty())
        return 0;
    // The kind of timer and the offer form one key: the start time of "Pig" is saved under
    // "AdHocRewardOfferStartTimestamp_Pig".
    return UserManager::instance().GetTimer(std::string(keyPrefix) + name);
}

void AdHocRewardManager::SetAdHocTimer(const std::string& name, std::string_view keyPrefix, int value) {
    if (!name.empty())
        UserManager::instance().SetTimer(std::string(keyPrefix) + name, value);
}

int AdHocRewardManager::GetOfferPeriodStartTimestamp(const std::string& name) const {
    return GetAdHocTimer(name, AD_HOC_REWARD_OFFER_START_TIMESTAMP);
}

void AdHocRewardManager::SetOfferPeriodStartTimestamp(const std::string& name, int time) {
    SetAdHocTimer(name, AD_HOC_REWARD_OFFER_START_TIMESTAMP, time);
}

int AdHocRewardManager::GetCooldownPeriodStartTimestamp(const std::string& name) const {
    return GetAdHocTimer(name, AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP);
}

void AdHocRewardManager::SetCooldownPeriodStartTimestamp(const std::string& name, int time) {
    SetAdHocTimer(name, AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP, time);
}

bool AdHocRewardManager::GetAdHocVideRewardOfferViewed(const std::string& name) const {
    return !name.empty() && UserManager::instance().GetFlag(std::string(AD_HOC_REWARD_OFFER_VIEWED) + name);
}

void AdHocRewardManager::SetAdHocVideRewardOfferViewed(const std::string& name, bool value) {
    if (!name.empty())
        UserManager::instance().SetFlag(std::string(AD_HOC_REWARD_OFFER_VIEWED) + name, value);
}

// Widened to 64 bits before adding, so the sum cannot overflow an int. With a start of 1000 and a
// period of 300, 100 seconds remain at 1200 and 0 at 1300, when the period counts as over.
int64_t AdHocRewardManager::GetRemainingOfferTime(const std::string& name) const {
    return int64_t{GetOfferPeriodStartTimestamp(name)} + GetOfferPeriod(name) - Now();
}

int64_t AdHocRewardManager::GetRemainingCooldowmTime(const std::string& name) const {
    return int64_t{GetCooldownPeriodStartTimestamp(name)} + GetCooldownPeriod(name) - Now();
}

// An offer without the viewed flag does not expire, however old its saved times are.
bool AdHocRewardManager::CanOfferPeriodExpire(const std::string& name) const {
    return GetAdHocVideRewardOfferViewed(name) && GetRemainingOfferTime(name) <= 0;
}

bool AdHocRewardManager::CanCooldownPeriodExpire(const std::string& name) const {
    return GetAdHocVideRewardOfferViewed(name) && GetRemainingCooldowmTime(name) <= 0;
}

// Operations

void AdHocRewardManager::RegisterAdHocAdGameboardLocations(const std::vector<Ref<AdHocAdGameboardLocator>>& locators) {
    m_adHocAdGameboardLocators = locators;
}

void AdHocRewardManager::RegisterAdHocTradeGameboardLocations(
    const std::vector<Ref<AdHocTradeGameboardLocator>>& locators) {
    m_adHocTradeGameboardLocators = locators;
}

// While the viewed flag stands, later showings keep the first start time, so showing an offer
// again does not prolong its period.
void AdHocRewardManager::StartOfferTimeReward(const std::string& name) {
    if (name.empty() || GetAdHocVideRewardOfferViewed(name))
        return;
    SetOfferPeriodStartTimestamp(name, static_cast<int>(Now()));
    SetAdHocVideRewardOfferViewed(name, true);
}

// Assigning through operator[] would add an unknown name; the check keeps the cache to the
// configured offers.
void AdHocRewardManager::SetState(const std::string& name, AdHocOfferState state) {
    if (IsOfferCached(name))
        (*m_offerCache)[name] = state;
}

// State and cooldown are written before the event fires, so a listener that queries the offer
// finds it already dismissed. An unknown name returns at once and raises no event.
void AdHocRewardManager::DismissAdHocReward(const std::string& name) {
    if (!IsOfferCached(name))
        return;
    SetState(name, AdHocOfferState::Inactive);
    SetCooldownPeriodStartTimestamp(name, static_cast<int>(Now()));
    const auto resetCount = [this](std::string_view key) {
        if (m_numActiveGameboardLocationsForOffer.contains(std::string(key)))
            m_numActiveGameboardLocationsForOffer[std::string(key)] = 0;
    };
    // Video offers whose names contain the base name share one count and one set of places, hence
    // the substring test; the trade offer is matched by its full name.
    if (Contains(name, AD_HOC_AD_OFFER_BASE_NAME) && !m_adHocAdGameboardLocators.empty()) {
        DeactivateAdHocAdGameboardLocations();
        resetCount(AD_HOC_AD_OFFER_BASE_NAME);
    }
    if (name == AD_HOC_TRADE_OFFER_NAME && !m_adHocTradeGameboardLocators.empty()) {
        DeactivateAdHocTradeGameboardLocations();
        resetCount(AD_HOC_TRADE_OFFER_NAME);
    }
    onActiveAdHocRewardStatusChange(name);
}

int AdHocRewardManager::GetInterpolatedExchangeAmount(const std::string& name, int x) const {
    if (!IsOfferActive(name))
        return 0;
    const auto offer = std::dynamic_pointer_cast<AdHocExchangeOfferConfig>(GetOffer(name));
    if (!offer)
        return 0;
    LinearInterpolation curve;
    curve.points = offer->segments;
    // Without a segment there is no price to read; the offer is then free of charge.
    if (curve.GetSegments().empty())
        return 0;
    // A price beyond a whole number of the resource is held at the largest one.
    const double price = std::nearbyint(curve.InterpolateAndClampMaxX(static_cast<float>(x)));
    // Converting a double outside the range of int is undefined, so the clamp comes before the
    // cast. In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    return static_cast<int>(
        std::clamp<double>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The tick

void AdHocRewardManager::OnUpdate() {
    if (m_tick.Every(UPDATE_INTERVAL))
        Tick();
}

void AdHocRewardManager::Tick() {
    if (!m_offerQueue || !m_config || !m_initialized || !PrerequisiteHelper::CheckPrerequisites(m_config->prereqs))
        return;
    // A tick that finds the queue empty only refills it. Four offers thus take five ticks a round,
    // and each is looked at about every five seconds.
    if (m_offerQueue->empty()) {
        for (const auto& offer : m_config->offers)
            if (offer)
                m_offerQueue->push(offer);
        return;
    }
    const auto offer = m_offerQueue->front();
    m_offerQueue->pop();
    if (offer)
        TryUpdateAdHocRewardState(offer->name);
}

bool AdHocRewardManager::TryUpdateAdHocRewardState(const std::string& name) {
    bool active = false;
    if (IsOfferCached(name)) {
        const int64_t now = Now();
        const int64_t offerStart = GetOfferPeriodStartTimestamp(name);
        const int64_t cooldownStart = GetCooldownPeriodStartTimestamp(name);
        const int64_t offerPeriod = GetOfferPeriod(name);
        const int64_t cooldownPeriod = GetCooldownPeriod(name);
        if (CanOfferPeriodExpire(name)) {
            // A cooldown that began after the showing means the offer was already dismissed, so
            // only that cooldown's end matters. Otherwise the time since the start decides: with a
            // start of 1000, a period of 300 and a cooldown of 600, a pass from 1300 to 1899
            // dismisses the offer, and one from 1900 on tries to activate it at once. The longer
            // span has to be tested first, because the shorter test would accept it too.
            if (offerStart < cooldownStart) {
                active = CanCooldownPeriodExpire(name) && TryActivateOffer(name);
            } else if (now - offerStart >= offerPeriod + cooldownPeriod) {
                active = TryActivateOffer(name);
            } else if (now - offerStart >= offerPeriod) {
                DismissAdHocReward(name);
            }
        } else if (CanCooldownPeriodExpire(name)) {
            // Reached by a viewed offer whose period still runs and whose cooldown is over. After
            // Initialize has set it inactive, this makes it active again, by way of the
            // eligibility check and the roll.
            active = TryActivateOffer(name);
        } else if (offerStart == 0 && IsOfferEligible(name)) {
            // A start of 0 marks an offer with no recorded showing; it becomes active without a
            // roll.
            SetState(name, AdHocOfferState::Active);
            active = true;
        }
    }
    // These run on every pass, even for an unknown name or an unchanged state.
    ActivateAdHocAdGameboardLocations();
    ActivateAdHocTradeGameboardLocations();
    ActivateAdHocFlyoverOffers();
    TryActivateAdHocTownHappeningsOffers();
    return active;
}

// An ineligible offer leaves without a dismissal, so no cooldown starts and a later pass can try
// again.
bool AdHocRewardManager::TryActivateOffer(const std::string& name) {
    if (!IsOfferCached(name) || !IsOfferEligible(name))
        return false;
    const int roll = Service<Random>().Range(0, 100);
    // With a chance of 30 to suppress, rolls from 0 to 69 activate the offer and higher ones
    // dismiss it; at 100 no roll succeeds.
    if (roll < 100 - GetPercentChanceToSupress(name)) {
        SetState(name, AdHocOfferState::Active);
        return true;
    }
    // The dismissal starts a new cooldown, so the update rolls for this offer again only once that
    // has passed.
    DismissAdHocReward(name);
    return false;
}
