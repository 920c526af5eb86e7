#include "services/inbox/InboxManager.h"

#include <unordered_map>

#include "ads/gacha/GachaBoxManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "framework/util/TimeHelper.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionConfig.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(InboxModel, BaseModel, inboxItems);
DESCRIBE_MANAGER(InboxManager);

namespace {

/// Old items of the main game's inbox are claimed for the player after this.
constexpr int PRUNE_AGE = 30 * 24 * 60 * 60;
constexpr double PRUNE_DELAY = 5;

bool IsTimeWarp(const std::shared_ptr<IReward>& reward) {
    return reward && reward->className() == "TimeWarpReward";
}

/// What an item grants and says, without its claim stamp. The operators' items have no ids, so two items alike in
/// this are the same gift.
std::string ContentKey(const InboxItemModel& item) {
    Json json = JsonUtil::ToDocument(item);
    json.Remove("claimTimestamp");
    return json.Dump();
}

bool IsUnclaimed(const std::shared_ptr<InboxItemModel>& item) {
    return item && item->claimTimestamp <= 0;
}

} // namespace

std::string InboxModel::Serialize(const InboxModel& model) {
    return JsonUtil::SerializeObject(model);
}

std::shared_ptr<InboxModel> InboxModel::Deserialize(std::string_view text) {
    // The operators write the document by hand, and the game goes on without it.
    try {
        const Json json = Json::Parse(text);
        if (!json.isObject())
            throw JsonError("the document is no object");
        auto model = std::make_shared<InboxModel>(FromJson<InboxModel>(json));
        // An item that is null would be listed and claimed as nothing.
        std::erase(model->inboxItems, nullptr);
        return model;
    } catch (const JsonError& error) {
        Log::Warning("Unable to read the inbox document. {}", error.what());
        return nullptr;
    }
}

std::shared_ptr<InboxModel> InboxModel::Clone() const {
    return Deserialize(Serialize(*this));
}

// Initialization and the operators' document

Routine InboxManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    LoadAdminInbox();
    StartRoutine(PruneInbox());
    co_await NextFrame();
}

void InboxManager::LoadAdminInbox() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled())
        return;
    if (!backend.userData())
        return Log::Warning("Unable to initialize inbox, playfabUserData is null.");
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    if (record && !record->value.empty())
        m_adminInbox = InboxModel::Deserialize(record->value);
}

void InboxManager::ReloadAdminInbox() {
    // The save that the claims waited for was dropped with the rest of what was played since, their rewards too.
    m_unsavedClaims.clear();
    m_claimsInWrite.clear();
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!backend.IsEnabled() || !backend.userData())
        return;
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    MergeAdminInbox(record ? record->value : std::string());
}

void InboxManager::OnUpdate() {
    if (!m_initialized || !GameManager::IsReady() || !SessionManager::exists())
        return;
    const SessionConfig* config = SessionManager::instance().GetConfig();
    const float period = config ? config->pollTitleDataPeriod : 0;
    if (period > 0 && m_pollThrottle.Every(period))
        ReadAdminInboxAgain();
}

void InboxManager::ReadAdminInboxAgain() {
    const PlayFabManager& backend = PlayFabManager::instance();
    if (!m_initialized || !backend.IsEnabled() || !backend.IsClientLoggedIn() || m_reading.running() ||
        backend.requests().getUserData.pending() || SessionManager::instance().savingUser())
        return;
    m_reading = StartRoutine(ReadAdminInbox());
}

Routine InboxManager::ReadAdminInbox() {
    PlayFabManager& backend = PlayFabManager::instance();
    const int writes = m_adminInboxWrites;
    if (!co_await backend.GetUserData(true) || backend.requests().getUserData.error() || !backend.userData())
        co_return;
    // A copy read before a write of the claims would take them back.
    if (writes != m_adminInboxWrites || SessionManager::instance().savingUser())
        co_return;
    const UserDataRecord* record = Lookup(*backend.userData(), ADMIN_INBOX_KEY);
    MergeAdminInbox(record ? record->value : std::string());
}

void InboxManager::MergeAdminInbox(std::string_view document) {
    std::shared_ptr<InboxModel> fresh = document.empty() ? nullptr : InboxModel::Deserialize(document);
    const InboxItems old = m_adminInbox ? m_adminInbox->inboxItems : InboxItems();
    const auto isUnsavedClaim = [&](const InboxItemModel& item) {
        return item.IsClaimed() &&
               std::ranges::any_of(m_unsavedClaims, [&](const auto& claim) { return claim.get() == &item; });
    };

    InboxItems merged;
    InboxItems removed;
    InboxItems reopened;
    if (fresh) {
        // The items that are alike, by content, on each side.
        std::unordered_map<std::string, std::vector<std::size_t>> oldByKey;
        for (std::size_t index = 0; index < old.size(); ++index)
            oldByKey[ContentKey(*old[index])].push_back(index);
        std::vector<std::string> freshKeys;
        for (const auto& item : fresh->inboxItems)
            freshKeys.push_back(ContentKey(*item));

        std::vector<bool> oldTaken(old.size());
        merged.resize(fresh->inboxItems.size());
        // Each item here is kept, as the same object, for one alike there: first where both hold the same claim, then
        // a claim made here and not written yet for a gift unclaimed there, then where neither is claimed, then any.
        const auto match = [&](const auto& fits) {
            for (std::size_t index = 0; index < merged.size(); ++index) {
                if (merged[index])
                    continue;
                const auto alike = oldByKey.find(freshKeys[index]);
                if (alike == oldByKey.end())
                    continue;
                for (const std::size_t candidate : alike->second) {
                    if (oldTaken[candidate] || !fits(*old[candidate], *fresh->inboxItems[index]))
                        continue;
                    oldTaken[candidate] = true;
                    merged[index] = old[candidate];
                    break;
                }
            }
        };
        const auto sameClaim = [](const InboxItemModel& here, const InboxItemModel& there) {
            return here.claimTimestamp == there.claimTimestamp;
        };
        match([&](const InboxItemModel& here, const InboxItemModel& there) {
            return here.IsClaimed() && sameClaim(here, there);
        });
        match([&](const InboxItemModel& here, const InboxItemModel& there) {
            return !there.IsClaimed() && isUnsavedClaim(here);
        });
        match(sameClaim);
        match([](const InboxItemModel&, const InboxItemModel&) { return true; });

        for (std::size_t index = 0; index < merged.size(); ++index) {
            const auto& there = fresh->inboxItems[index];
            if (!merged[index]) {
                merged[index] = there;
                continue;
            }
            const auto& here = merged[index];
            if (here->claimTimestamp == there->claimTimestamp || (isUnsavedClaim(*here) && !there->IsClaimed()))
                continue;
            // Claimed elsewhere, or handed out again by the operators: the document tells.
            (here->IsClaimed() ? reopened : removed).push_back(here);
            std::erase(m_unsavedClaims, here);
            here->claimTimestamp = there->claimTimestamp;
        }
        for (std::size_t index = 0; index < old.size(); ++index)
            if (!oldTaken[index] && IsUnclaimed(old[index]))
                removed.push_back(old[index]);
    } else {
        for (const auto& item : old)
            if (IsUnclaimed(item))
                removed.push_back(item);
    }

    std::erase_if(m_unsavedClaims, [&](const auto& claim) { return !Contains(merged, claim); });
    if (fresh) {
        fresh->inboxItems = merged;
        m_adminInbox = fresh;
    } else {
        m_adminInbox = nullptr;
    }

    for (const auto& item : removed)
        inboxItemRemovedEvent(item, InboxType::Admin);
    for (const auto& item : merged)
        if (IsUnclaimed(item) && (!Contains(old, item) || Contains(reopened, item)))
            inboxItemAddedEvent(item, InboxType::Admin);
}

std::optional<std::string> InboxManager::SerializeAdminInbox() const {
    if (!m_adminInbox)
        return std::nullopt;
    return InboxModel::Serialize(*m_adminInbox);
}

std::optional<std::string> InboxManager::PrepareAdminInboxForSave(std::string_view freshDocument) {
    MergeAdminInbox(freshDocument);
    m_claimsInWrite = m_unsavedClaims;
    return SerializeAdminInbox();
}

void InboxManager::OnAdminInboxSaved() {
    ++m_adminInboxWrites;
    std::erase_if(m_unsavedClaims, [&](const auto& claim) { return Contains(m_claimsInWrite, claim); });
    m_claimsInWrite.clear();
}

// Finding inboxes

const std::vector<InboxType>& InboxManager::GetInboxTypes() const {
    return GameManager::CurrentMode() == GameMode::UserEvent ? userEventInboxTypes : defaultInboxTypes;
}

InboxItems* InboxManager::GetInbox(InboxType type, bool /*createIfEmpty*/) {
    // A list of the save or of the document always exists, empty or not.
    switch (type) {
    case InboxType::Admin:
        return m_adminInbox ? &m_adminInbox->inboxItems : nullptr;
    case InboxType::Default:
    case InboxType::UserEvent: {
        const auto user =
            UserManager::instance().GetUser(type == InboxType::Default ? GameMode::Default : GameMode::UserEvent);
        return user ? &user->inboxItems : nullptr;
    }
    default:
        Log::Warning("Cannot get inbox; unsupported inbox type {}.", EnumName(type));
        return nullptr;
    }
}

InboxItems* InboxManager::FindInbox(InboxType type) {
    return type == InboxType::Admin || type == InboxType::Default || type == InboxType::UserEvent ? GetInbox(type)
                                                                                                  : nullptr;
}

InboxItems* InboxManager::GetInbox(const std::shared_ptr<InboxItemModel>& item, bool /*createIfEmpty*/) {
    if (!item) {
        Log::Warning("Cannot get inbox; inboxItem is null.");
        return nullptr;
    }
    for (const InboxType type : GetInboxTypes())
        if (InboxItems* inbox = FindInbox(type); inbox && Contains(*inbox, item))
            return inbox;
    return nullptr;
}

InboxType InboxManager::GetInboxType(const std::shared_ptr<InboxItemModel>& item) {
    if (!item) {
        Log::Warning("Cannot get inbox type; inboxItem is null.");
        return InboxType::None;
    }
    for (const InboxType type : GetInboxTypes())
        if (const InboxItems* inbox = FindInbox(type); inbox && Contains(*inbox, item))
            return type;
    return InboxType::None;
}

// Adding and removing

void InboxManager::AddInboxItem(const std::shared_ptr<InboxItemModel>& item, InboxType type, Node* /*origin*/) {
    if (!item)
        return Log::Warning("Cannot add inbox item; inboxItem is null.");
    InboxItems* inbox = GetInbox(type, true);
    if (!inbox)
        return Log::Warning("Cannot add inbox item; inbox is null.");
    inbox->push_back(item);
    inboxItemAddedEvent(item, type);
    SessionManager::instance().SaveUser();
}

void InboxManager::RemoveInboxItem(const std::shared_ptr<InboxItemModel>& item) {
    if (!item)
        return Log::Warning("Cannot remove inbox item; inboxItem is null.");
    const InboxType type = GetInboxType(item);
    InboxItems* inbox = FindInbox(type);
    if (!inbox)
        return Log::Warning("Cannot remove inbox item; inbox is null.");
    std::erase(*inbox, item);
    inboxItemRemovedEvent(item, type);
    SessionManager::instance().SaveUser();
}

// Claims

bool InboxManager::IsListed(const InboxItemModel& item, InboxType type, bool inEvent) {
    switch (type) {
    case InboxType::Admin:
        // The badge counts these in a live event, but the list never shows them.
        return !item.HasTag(InboxTag::GRANT_TO_EVENT);
    case InboxType::UserEvent:
        return inEvent;
    case InboxType::Default:
    case InboxType::Global:
        return !inEvent;
    case InboxType::None:
        break;
    }
    return false;
}

GameMode InboxManager::SaveOf(const InboxItemModel& item, InboxType type) {
    if (type == InboxType::UserEvent || (type == InboxType::Admin && item.HasTag(InboxTag::GRANT_TO_EVENT)))
        return GameMode::UserEvent;
    return GameMode::Default;
}

Transaction InboxManager::ClaimTransaction(const std::shared_ptr<InboxItemModel>& item, bool showMessage) {
    const InboxType type = item ? GetInboxType(item) : InboxType::None;
    // The economy event reads the balances as the claim begins.
    auto economyEvent = std::make_shared<std::optional<Vazorodo::EconomyAnalyticsEvent>>();
    // A claim of the operators' document is written at once, and so is any claim while one waits to be.
    const bool immediate = type == InboxType::Admin || isAdminInboxDirty();
    Transaction claim("InboxClaim", item ? SaveOf(*item, type) : GameMode::Default);
    claim
        .Require([this, item, type]() -> std::optional<Refusal> {
            if (!item || item->IsClaimed() || !FindInbox(type) || !Contains(*FindInbox(type), item))
                return Refusal{"InboxItemClaimed"};
            return std::nullopt;
        })
        .Record([item, type, economyEvent] {
            if (item->reward)
                economyEvent->emplace("ClaimInboxItem", item->customDescription, EnumName(type) + "Grant");
        })
        .Grant(item ? item->reward : nullptr, 1, showMessage)
        .Record([this, item, type] {
            if (type == InboxType::Admin) {
                item->claimTimestamp = TimeManager::instance().GetServerTime();
                m_unsavedClaims.push_back(item);
            } else if (InboxItems* inbox = FindInbox(type)) {
                std::erase(*inbox, item);
            }
        })
        .Report([item, type, economyEvent](const TransactionOutcome&) {
            Json body = Json::MakeObject({{"InboxType", EnumName(type)}});
            body.Set("Reward", item->reward ? ToJson(item->reward, JsonUtil::ASSEMBLY_SUFFIX) : Json());
            body.Set("Tags", item->SummarizeTags());
            PlayFabManager::instance().WritePlayerEvent("player_claimed_inbox_item", body);
            if (*economyEvent)
                Vazorodo::AnalyticsHelper::TrackEvent(**economyEvent);
            inboxItemClaimedEvent(item, type);
        })
        .Save(immediate ? SavePolicy::Immediate : SavePolicy::Queued);
    return claim;
}

std::optional<RewardGrant> InboxManager::ClaimInboxItemInternal(const std::shared_ptr<InboxItemModel>& item,
                                                                bool showMessage) {
    if (!item) {
        Log::Warning("Cannot claim inbox item; inboxItem is null.");
        return std::nullopt;
    }
    if (item->claimTimestamp > 0) {
        Log::Warning("Cannot claim inbox item; item is already claimed.");
        return std::nullopt;
    }
    if (!FindInbox(GetInboxType(item))) {
        Log::Warning("Cannot claim inbox item; inbox is null.");
        return std::nullopt;
    }
    const TransactionOutcome outcome = ClaimTransaction(item, showMessage).Execute();
    if (!outcome.executed())
        return std::nullopt;
    // An item without a reward is claimed all the same, with a grant of nothing.
    return outcome.grants.empty() ? RewardGrant() : outcome.grants.front();
}

void InboxManager::ClaimInboxItem(const std::shared_ptr<InboxItemModel>& item, std::function<void()> callback) {
    if (!item)
        return;
    const auto claim = [this, item, callback] {
        const auto grant = ClaimInboxItemInternal(item, false);
        if (grant)
            DisplayInboxRewardFlow(item, *grant);
        if (callback)
            callback();
    };
    if (!IsTimeWarp(item->reward))
        return claim();

    Replacements replacements{{"reward", item->reward->Localize(1)}, {"resources", ""}};
    if (const auto* warp = dynamic_cast<const IPotentialResourcesReward*>(item->reward.get())) {
        ResourceAmounts resources;
        for (const auto& [name, amount] : warp->GetPotentialResources())
            if (amount > 0)
                resources[name] = amount;
        if (!resources.empty())
            replacements["resources"] = ResourceManager::instance().LocalizeResources(resources, ", ");
    }
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = LocalizationManager::instance().GetPrefixedText(
        "ConfirmMessage_", "Claim_" + item->reward->className(), replacements);
    options->acceptButtonCallback = Guard(claim);
    DialogHelper::DisplayNarratorConfirmDialog(options, true);
}

void InboxManager::DisplayInboxRewardFlow(const std::shared_ptr<InboxItemModel>& item, const RewardGrant& grant) {
    if (!item)
        return;
    Rewards granted = RewardHelper::GetAppliedRewards(grant);
    Template chest = item->GetPrefab();
    // A gacha reward counts as a pull of its box, which may complete the box; it shows in the box's own chest.
    if (item->HasTag(InboxTag::GACHA_BOX)) {
        GachaBoxManager& gacha = GachaBoxManager::instance();
        RewardHelper::Append(granted, gacha.SyncGachaBoxAndDisplayRewardsDialog(item->reward));
        const auto box =
            gacha.GetGachaBoxConfigByItemRewardIdentifier(dynamic_cast<const IGachaBoxReward*>(item->reward.get()));
        if (const Template boxChest = box ? box->GetPrefab() : Template())
            chest = boxChest;
    }
    if (granted.empty())
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = granted;
    options->chestPrefab = chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

void InboxManager::ClaimAndDisplayAllInboxItems() {
    const auto unclaimed = GetUnclaimedInboxItems();
    if (!unclaimed)
        return;
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    Rewards granted;
    Template chest;
    RewardRarity rarity = RewardRarity::None;
    bool first = true;
    for (const auto& item : *unclaimed) {
        const InboxType type = GetInboxType(item);
        // What the list does not show is not claimed for the player.
        if (type == InboxType::None || !IsListed(*item, type, inEvent) || item->IsClaimed() ||
            IsTimeWarp(item->reward) || item->HasTag(InboxTag::GACHA_BOX))
            continue;
        const auto grant = ClaimInboxItemInternal(item, false);
        if (!grant)
            continue;
        RewardHelper::Append(granted, RewardHelper::GetAppliedRewards(*grant));
        const RewardRarity itemRarity = item->reward ? item->reward->GetRarity() : RewardRarity::None;
        if (first || itemRarity > rarity || !chest) {
            chest = item->GetPrefab();
            rarity = itemRarity;
        }
        first = false;
    }
    if (granted.empty() || !chest)
        return;
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = granted;
    options->chestPrefab = chest;
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

Routine InboxManager::PruneInbox() {
    co_await Seconds(PRUNE_DELAY);
    const InboxItems* inbox = GetInbox(InboxType::Default);
    if (!inbox)
        co_return;
    const int cutOff = Vazorodo::TimeHelper::GetStudioTime() - PRUNE_AGE;
    if (cutOff <= 0)
        co_return;
    // A claim takes the item out of the list, so the walk goes over a copy.
    const InboxItems items = *inbox;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (*item && (*item)->awardTimestamp <= cutOff && !IsTimeWarp((*item)->reward))
            ClaimInboxItemInternal(*item, false);
}

// Queries

bool InboxManager::HasUnclaimedInboxItems() {
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    for (const InboxType type : GetInboxTypes()) {
        if (inEvent && type != InboxType::UserEvent && type != InboxType::Admin)
            continue;
        const InboxItems* inbox = FindInbox(type);
        if (!inbox)
            continue;
        for (const auto& item : *inbox)
            if (IsUnclaimed(item) && (!inEvent || type != InboxType::Admin || item->HasTag(InboxTag::GRANT_TO_EVENT)))
                return true;
    }
    return false;
}

std::optional<InboxItems> InboxManager::GetUnclaimedInboxItems() {
    InboxItems unclaimed;
    for (const InboxType type : GetInboxTypes())
        if (const InboxItems* inbox = FindInbox(type))
            std::ranges::copy_if(*inbox, std::back_inserter(unclaimed), IsUnclaimed);
    if (unclaimed.empty())
        return std::nullopt;
    return unclaimed;
}

std::optional<std::map<InboxType, InboxItems>> InboxManager::GetUnclaimedInboxItemsByType() {
    std::map<InboxType, InboxItems> byType;
    for (const InboxType type : GetInboxTypes()) {
        const InboxItems* inbox = FindInbox(type);
        if (!inbox)
            continue;
        InboxItems unclaimed;
        std::ranges::copy_if(*inbox, std::back_inserter(unclaimed), IsUnclaimed);
        if (!unclaimed.empty())
            byType[type] = std::move(unclaimed);
    }
    if (byType.empty())
        return std::nullopt;
    return byType;
}

bool InboxManager::HasUnclaimedInboxItemsWithTag(std::string_view tag) {
    const auto unclaimed = GetUnclaimedInboxItems();
    return unclaimed && std::ranges::any_of(*unclaimed, [&](const auto& item) { return item->HasTag(tag); });
}

std::optional<InboxItems> InboxManager::GetUnclaimedInboxItemsWithReward(const std::shared_ptr<IReward>& reward) {
    if (!reward)
        return std::nullopt;
    const auto unclaimed = GetUnclaimedInboxItems();
    if (!unclaimed)
        return std::nullopt;
    InboxItems matching;
    for (const auto& item : *unclaimed)
        if (item->reward && item->reward->className() == reward->className() && item->reward->CompareTo(*reward) == 0)
            matching.push_back(item);
    if (matching.empty())
        return std::nullopt;
    return matching;
}
