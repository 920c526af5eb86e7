/*
 * Loads the subscription configurations, brings the player's records in line with the store, and
 * starts and ends subscriptions. PreInitialize indexes the configurations and fills the active
 * list from the saved records; Initialize then waits for the store before applying its
 * information. The records in the user's save decide what runs, and `m_activeSubscriptionConfigs`
 * is a list derived from them that has to be maintained beside them. Starting or cancelling a
 * subscription changes its record and the list first and raises subscriptionModifiedEvent
 * afterwards.
 */
#include "shop/subscriptions/SubscriptionManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/subscriptions/SubscriptionStoreLink.h"
#include "state/ConfigIndex.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

DESCRIBE_MANAGER(SubscriptionManager);

namespace {

const std::string SEEN_COUNTER_PREFIX = "subscription_seen_";

int ServerTimeNow() {
    return TimeManager::instance().GetServerTime();
}

std::optional<DateTime> DateOrNone(DateTime date) {
    // The store's 0 stands for no date. Stored as a real date it would read as long past, and the
    // subscription would look expired.
    return date.unixSeconds == 0 ? std::nullopt : std::optional(date);
}

/// The end of the term that the configuration gives a record, counted from its start.
void ApplyConfiguredExpiry(SubscriptionModel& model, const SubscriptionConfig& config) {
    // Only missing values are filled in: a start or an expiry already in the record stays. A
    // caller that wants a full new term has to clear the record first, as StartSubscription does.
    if (model.startTime <= 0)
        model.startTime = ServerTimeNow();
    // The sum is taken in 64 bits because two large ints could overflow. A start of 1000 and a
    // duration of 600 give an expiry of 1600.
    if (!model.expireDate)
        model.expireDate = DateTime{static_cast<double>(int64_t{model.startTime} + config.duration)};
}

/// The term that the configuration gives a record, which runs and is not renewed.
void ApplyConfiguredTerm(SubscriptionModel& model, const SubscriptionConfig& config) {
    model.isActive = true;
    model.isAutoRenewing = false;
    ApplyConfiguredExpiry(model, config);
}

} // namespace

void SubscriptionManager::OnCreate() {
    // Covers a store that comes up after Initialize has stopped waiting for it: its information is
    // then applied through this event.
    Listen(IAPPlatformManager::lateInitialization, &SubscriptionManager::UpdateSubscriptionModels);
}

void SubscriptionManager::OnUpdate() {
    // The timer stands last in the condition, so it is asked only once the manager and the game
    // are ready.
    if (m_initialized && GameManager::IsReady() && m_termCheck.Every(TERM_CHECK_INTERVAL))
        CheckEndedTerms();
}

Routine SubscriptionManager::PreInitialize() {
    // The group lists and the active list are appended to below, so a second run without this
    // clearing would list configurations twice.
    m_primaryConfig = nullptr;
    m_subscriptionConfigs.clear();
    m_subscriptionConfigsByName.clear();
    m_subscriptionConfigsByProductId.clear();
    m_subscriptionConfigsByShopItemConfigName.clear();
    m_subscriptionConfigsByGroup.clear();
    m_activeSubscriptionConfigs.clear();

    ConfigManager& configs = ConfigManager::instance();
    m_primaryConfig = configs.GetConfig<SubscriptionsConfig>();
    if (!m_primaryConfig)
        co_return StopAllRoutines();
    std::shared_ptr<SubscriptionsConfig> eventConfig;
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        eventConfig = configs.GetEventConfig<SubscriptionsConfig>("subscriptions");

    for (const auto& config : m_primaryConfig->subscriptions)
        AddSubscriptionConfig(config);
    // Event configurations come second, so one that shares a name, product id or bundle with a
    // primary one takes its place in those maps.
    if (eventConfig)
        for (const auto& config : eventConfig->subscriptions)
            AddSubscriptionConfig(config);
    // Taken from the name map and not from the loaded lists, so each name occurs once. The map
    // must be complete before the loop below, because IsSubscriptionActive looks the configuration
    // up in it by name.
    m_subscriptionConfigs = ValuesOf(m_subscriptionConfigsByName);
    for (const auto& config : m_subscriptionConfigs)
        if (IsSubscriptionActive(*config))
            m_activeSubscriptionConfigs.push_back(config);
    co_await NextFrame();
}

Routine SubscriptionManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // Either state ends the wait, but only an initialized store has information to apply.
    // Otherwise the saved records stand as they are.
    co_await Until(
        [] { return SubscriptionStoreLink::IsStoreInitialized() || SubscriptionStoreLink::IsStoreSettled(); });
    if (SubscriptionStoreLink::IsStoreInitialized())
        UpdateSubscriptionModels();
    // Set last, so that OnUpdate checks no terms before the store's information has reached the
    // records.
    m_initialized = true;
}

Routine SubscriptionManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

void SubscriptionManager::AddSubscriptionConfig(const std::shared_ptr<SubscriptionConfig>& config) {
    if (!config) {
        Log::Warning("Failed to add subscriptionConfig, instance was null.");
        return;
    }
    if (config->name.empty())
        Log::Error("Failed to add SubscriptionConfig, name name was null.");
    else
        m_subscriptionConfigsByName[config->name] = config;

    if (config->shopItemConfigName.empty()) {
        Log::Error("Failed to add SubscriptionConfig \"{}\", shopItemConfigName was null.", config->name);
    } else {
        // Inside the editor no store gives products ids, which is no fault of the configuration.
        const std::string productId = config->GetProductId();
        if (!productId.empty())
            m_subscriptionConfigsByProductId[productId] = config;
        else if (!Vazorodo::PlatformUtil::isEditor())
            Log::Error("Failed to add SubscriptionConfig \"{}\", could not get productId.", config->name);
        // Done with or without a product id: a configuration the store does not know can still be
        // found by its bundle name and its group.
        m_subscriptionConfigsByShopItemConfigName[config->shopItemConfigName] = config;
    }
    const std::string& group = config->subscriptionGroup;
    m_subscriptionConfigsByGroup[group.empty() ? SubscriptionGroup::NONE : group].push_back(config);
}

// Configuration.

SubscriptionManager::Config SubscriptionManager::GetSubscriptionConfig(const std::string& name) const {
    auto config = ValueOr(m_subscriptionConfigsByName, name);
    if (!config)
        Log::Warning("Cannot find subscription config for {}.", name);
    return config;
}

const SubscriptionManager::Configs*
SubscriptionManager::GetSubscriptionConfigsInGroup(const std::string& groupName) const {
    return Lookup(m_subscriptionConfigsByGroup, groupName);
}

// Gives null without a warning, unlike the lookup by name; UpdateSubscriptionModels reports an
// unknown product itself.
SubscriptionManager::Config SubscriptionManager::GetSubscriptionConfigByProductId(const std::string& productId) const {
    return ValueOr(m_subscriptionConfigsByProductId, productId);
}

SubscriptionManager::Config
SubscriptionManager::GetSubscriptionConfigByShopItemConfigName(const std::string& bundleName) const {
    return ValueOr(m_subscriptionConfigsByShopItemConfigName, bundleName);
}

SubscriptionManager::Configs SubscriptionManager::GetAvailableSubscriptionConfigs() const {
    // The filter works on a copy, so a configuration whose prerequisites fail now is tested again
    // at the next call.
    Configs available = m_subscriptionConfigs;
    std::erase_if(available,
                  [](const Config& config) { return !PrerequisiteHelper::CheckPrerequisites(config->prereqs); });
    return available;
}

// Empty without a loaded configuration and on platforms other than these three, so callers have to
// expect an empty address.
std::string SubscriptionManager::GetManageSubscriptionsUrl() const {
    if (!m_primaryConfig)
        return {};
    if (Vazorodo::PlatformUtil::isAndroid())
        return m_primaryConfig->androidManageSubscriptionsUrl;
    if (Vazorodo::PlatformUtil::isIPhone())
        return m_primaryConfig->iOSManageSubscriptionsUrl;
    if (Vazorodo::PlatformUtil::isWeb())
        return m_primaryConfig->webManageSubscriptionsUrl;
    return {};
}

// Records.

ModelMap<SubscriptionModel>* SubscriptionManager::GetSubscriptions(GameMode gameMode) const {
    // The pointer leads into the user's own data, so changes made through it change the save. It
    // is null when the mode has no user.
    const auto user = UserManager::instance().GetUser(gameMode);
    return user ? &user->subscriptions : nullptr;
}

std::shared_ptr<SubscriptionModel> SubscriptionManager::GetSubscription(const SubscriptionConfig& config,
                                                                        bool createIfAbsent) const {
    // The configuration's own mode picks the save, not the mode being played, so the same record
    // is found from every mode.
    ModelMap<SubscriptionModel>* subscriptions = GetSubscriptions(config.gameMode);
    if (!subscriptions)
        return nullptr;
    // An entry that holds null counts as absent: it gives null, or is replaced by a new record
    // when `createIfAbsent` is set.
    if (auto model = ValueOr(*subscriptions, config.name); model || !createIfAbsent)
        return model;
    auto created = std::make_shared<SubscriptionModel>();
    (*subscriptions)[config.name] = created;
    return created;
}

std::shared_ptr<SubscriptionModel> SubscriptionManager::GetSubscription(const std::string& name,
                                                                        bool createIfAbsent) const {
    const auto config = GetSubscriptionConfig(name);
    return config ? GetSubscription(*config, createIfAbsent) : nullptr;
}

bool SubscriptionManager::IsSubscriptionActive(const SubscriptionConfig& config) const {
    return IsSubscriptionActive(config.name);
}

bool SubscriptionManager::IsSubscriptionActive(const std::string& name) const {
    const auto config = GetSubscriptionConfig(name);
    const auto model = config ? GetSubscription(*config) : nullptr;
    // Only the flag counts here, not the expiry date: a lapsed term still reads as active until
    // the flag is cleared or the record is erased.
    return model && model->isActive;
}

SubscriptionManager::Configs SubscriptionManager::GetActiveSubscriptionConfigs() const {
    Configs active;
    for (const auto& config : m_subscriptionConfigs)
        if (IsSubscriptionActive(*config))
            active.push_back(config);
    return active;
}

bool SubscriptionManager::IsSubscriptionInGroupActive(const std::string& groupName) const {
    const Configs* group = groupName.empty() ? nullptr : GetSubscriptionConfigsInGroup(groupName);
    return group && std::ranges::any_of(*group, [&](const Config& config) { return IsSubscriptionActive(*config); });
}

SubscriptionManager::Config
SubscriptionManager::GetActiveSubscriptionConfigForGroup(const std::string& groupName) const {
    // "None" collects subscriptions that belong to no group, so none of them can stand for it.
    if (groupName.empty() || groupName == SubscriptionGroup::NONE)
        return nullptr;
    // A subscription whose term has lapsed stays listed until the next load, but no longer runs for its group.
    for (const auto& config : m_activeSubscriptionConfigs)
        if (config->subscriptionGroup == groupName && IsSubscriptionActive(*config))
            return config;
    return nullptr;
}

std::shared_ptr<SubscriptionModel>
SubscriptionManager::GetActiveSubscriptionModelForGroup(const std::string& groupName) const {
    const auto config = GetActiveSubscriptionConfigForGroup(groupName);
    return config ? GetSubscription(*config) : nullptr;
}

int SubscriptionManager::GetActiveSubscriptionItemCount(const std::string& itemName) const {
    // Summed in 64 bits and clamped at the end: two subscriptions of 2000000000 each add up to
    // 4000000000 and are returned as 2147483647.
    int64_t count = 0;
    for (const auto& config : GetActiveSubscriptionConfigs())
        count += config->GetItemCount(itemName);
    return static_cast<int>(std::clamp<int64_t>(count, INT_MIN, INT_MAX));
}

bool SubscriptionManager::IsSubscriptionMarkedNew(const SubscriptionConfig& config) const {
    // The counter is filed under the configuration's name, so a renamed subscription would be
    // marked new again until MarkItemAsOld sets the new counter to 1.
    return UserManager::instance().GetCounter(SEEN_COUNTER_PREFIX + config.name) <= 0;
}

void SubscriptionManager::MarkItemAsOld(const SubscriptionConfig& config) {
    UserManager::instance().SetCounter(SEEN_COUNTER_PREFIX + config.name, 1);
}

bool SubscriptionManager::IsAnySubscriptionMarkedNew() const {
    return std::ranges::any_of(GetActiveSubscriptionConfigs(),
                               [&](const Config& config) { return IsSubscriptionMarkedNew(*config); });
}

// Changes.

void SubscriptionManager::StartSubscription(const std::string& name) {
    const auto config = GetSubscriptionConfig(name);
    if (!config) {
        Log::Error("Unable to start subscription; subscription config is null.");
        return;
    }
    StartSubscription(*config);
}

void SubscriptionManager::StartSubscription(const SubscriptionConfig& config) {
    const auto model = GetSubscription(config, true);
    if (!model)
        return;
    // A purchase always begins a term of its own: what a lapsed term left in the record (its expiry, or the store's
    // word that it no longer runs) would otherwise end the new one before it began.
    *model = SubscriptionModel();
    // Needed before either branch below: the configured expiry is counted from it, and
    // UpdateSubscriptionModel does not set it for a new term. As the record was just reset to
    // inactive, that method also cannot take the purchase for a renewal.
    model->startTime = ServerTimeNow();
    const SubscriptionInfo* info = SubscriptionStoreLink::GetCurrentSubscriptionInfo(config.GetProductId());
    // Information left from an earlier term may still be there. It is used only if the store says
    // subscribed and its expiry is either absent or still ahead.
    const bool storeTellsOfThisTerm =
        info && info->subscribed == StoreFlag::True &&
        (info->expireDate.unixSeconds == 0 || info->expireDate > TimeHelper::GetServerDateTime());
    // A first purchase has no information yet: the store adapter reads it once the purchase is confirmed.
    if (storeTellsOfThisTerm)
        UpdateSubscriptionModel(config, info);
    else
        ApplyConfiguredTerm(*model, config);

    // One slot for each whole period, zeroed before period 0 is collected below. A term of 2592000
    // seconds with periods of 86400 gets 30 slots.
    if (const int periods = config.GetNumCollectionPeriods(); periods > 0)
        model->collectionTimes.assign(periods, 0);
    if (config.HasPeriodicRewards())
        CollectPeriodicReward(config, 0);
    CancelOthersOfGroup(config);
    // The list holds shared pointers and `config` is a plain reference, so the entry is taken from
    // the name map. The test keeps a subscription that is bought again from being listed twice.
    if (!IsActiveListed(config))
        if (auto known = GetSubscriptionConfig(config.name))
            m_activeSubscriptionConfigs.push_back(std::move(known));
    subscriptionModifiedEvent(config);
}

void SubscriptionManager::CancelOthersOfGroup(const SubscriptionConfig& config) {
    const std::string& group = config.subscriptionGroup;
    if (group.empty() || group == SubscriptionGroup::NONE)
        return;
    // CancelSubscription erases from the active list, so the loop has to walk a copy.
    const Configs listed = m_activeSubscriptionConfigs;
    for (const auto& other : listed)
        if (other->subscriptionGroup == group && other->name != config.name)
            CancelSubscription(*other);
}

bool SubscriptionManager::IsActiveListed(const SubscriptionConfig& config) const {
    return std::ranges::any_of(m_activeSubscriptionConfigs,
                               [&](const Config& listed) { return listed->name == config.name; });
}

void SubscriptionManager::CancelSubscription(const std::string& name) {
    if (const auto config = GetSubscriptionConfig(name))
        CancelSubscription(*config);
}

void SubscriptionManager::CancelSubscription(const SubscriptionConfig& config) {
    ModelMap<SubscriptionModel>* subscriptions = GetSubscriptions(config.gameMode);
    // Without a record there is nothing to cancel, and no event is raised.
    if (!subscriptions || subscriptions->erase(config.name) == 0)
        return;
    // The event below still uses `config`, so the reference must not depend on the list entry
    // erased here. The loops that cancel several subscriptions hold their own shared pointers for
    // this.
    std::erase_if(m_activeSubscriptionConfigs, [&](const Config& listed) { return listed->name == config.name; });
    subscriptionModifiedEvent(config);
}

void SubscriptionManager::UpdateSubscriptionModels() {
    // The store's word comes first; the second pass deals only with listed subscriptions on which
    // the store has no information.
    for (const auto& [productId, info] : SubscriptionStoreLink::GetCurrentSubscriptionInfos()) {
        if (const auto config = GetSubscriptionConfigByProductId(productId))
            UpdateSubscriptionModel(*config, &info);
        else
            Log::Error("Failed to find subscription config for product id \"{}\", cannot update subscription model.",
                       productId);
    }

    // Collected first and cancelled after the loop, because cancelling erases from the list being
    // walked.
    Configs expired;
    const DateTime now = TimeHelper::GetServerDateTime();
    for (const auto& config : m_activeSubscriptionConfigs) {
        const std::string productId = config->GetProductId();
        if (productId.empty() || SubscriptionStoreLink::GetCurrentSubscriptionInfo(productId))
            continue;
        const auto model = GetSubscription(*config);
        if (!model)
            continue;
        if (!model->expireDate) {
            Log::Error("An active subscription \"({})\" has no expire date set. The expire date will be updated using "
                       "the associated SubscriptionConfig's duration, which may result in an expire date that differs "
                       "from the what shows on the user's receipt.",
                       config->name);
            // The date found here can already be past, and the subscription is then cancelled in
            // this same pass: a start of 1000 and a duration of 600 give 1600, which is over at
            // 2000.
            ApplyConfiguredExpiry(*model, *config);
        }
        // An expiry equal to the present second still counts as running.
        if (now > *model->expireDate)
            expired.push_back(config);
    }
    for (const auto& config : expired)
        CancelSubscription(*config);
}

void SubscriptionManager::UpdateSubscriptionModel(const SubscriptionConfig& config, const SubscriptionInfo* info) {
    // Creates the record if needed, so a subscription that the store knows and this save does not
    // gets one here.
    const auto model = GetSubscription(config, true);
    if (!model)
        return;
    if (info) {
        // Read before the next line overwrites the flag: only a record that was already running
        // can have been renewed.
        const bool wasRunning = model->isActive && model->startTime > 0;
        model->isActive = info->subscribed == StoreFlag::True;
        model->isAutoRenewing = info->autoRenewing == StoreFlag::True;
        model->expireDate = DateOrNone(info->expireDate);
        model->cancelDate = DateOrNone(info->cancelDate);
        // The store renews a subscription in place: the term that the record counts its periods in is over, and the
        // store runs it on past now. The term that runs now is a whole number of terms after the first.
        const int64_t now = ServerTimeNow();
        // With a start of 1000, a duration of 600 and the time at 2500, 1500 seconds have passed.
        // Integer division gives 2 whole terms, so the current term starts at 1000 + 2 * 600 =
        // 2200. Dividing before multiplying is what drops the unfinished term.
        const int64_t elapsed = now - model->startTime;
        if (wasRunning && model->isActive && config.duration > 0 && elapsed >= config.duration &&
            (!model->expireDate || model->expireDate->unixSeconds > double(now)))
            StartRenewedTerm(config, *model,
                             static_cast<int>(model->startTime + elapsed / config.duration * config.duration));
        return;
    }
    Log::Error("Subscription \"{}\" is updated without the store's subscription information; its expire date may "
               "differ from the user's receipt.",
               config.name);
    // An expiry already in the record is kept, since only missing dates are filled in from the
    // configuration.
    ApplyConfiguredTerm(*model, config);
}

void SubscriptionManager::PruneActiveSubscriptionConfigs() {
    // The copy lets entries be erased during the walk and keeps each configuration alive until its
    // event has been raised.
    const Configs listed = m_activeSubscriptionConfigs;
    for (const auto& config : listed) {
        if (IsSubscriptionActive(*config))
            continue;
        // Erased before the event, so that a listener asking for the active subscriptions no
        // longer finds this one listed.
        std::erase(m_activeSubscriptionConfigs, config);
        subscriptionModifiedEvent(*config);
    }
}
