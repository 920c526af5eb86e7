// The lifecycle, the loaded boxes and what they answer.
#include "ads/gacha/GachaBoxManager.h"

#include "ads/platform/AdPlatformManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/time/TimeManager.h"
#include "rewards/ItemReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/RewardInterfaces.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/ResourceCost.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/inbox/InboxManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

// Loads the boxes of the main game, and of a running user event, into one list and an index by
// name, then answers questions about them. PreInitialize fills these containers through
// LoadConfig, so lookups find nothing before it has run. Most questions start from a box name,
// find its configuration there, and reach its saved model in the save of the box's own mode.
// Counts and prices build on each other: the copies and reward room left bound the pulls left,
// which bound how many pulls can be paid for.
DESCRIBE_MANAGER(GachaBoxManager);

namespace {

/// Where an event's box files lie.
const std::string EVENT_BOX_DIRECTORY = std::string(ConfigManager::EVENT_DIRECTORY) + "/gacha_boxes";

// Read at each call, so a question asked with `None` can answer differently once the current mode
// changes.
GameMode Resolve(GameMode gameMode) {
    return gameMode == GameMode::None ? GameModeRecord::current().gameMode : gameMode;
}

} // namespace

void GachaBoxManager::OnCreate() {
    // A gacha reward from the inbox counts as a pull of its box, which may complete the box; it shows in the box's
    // own chest.
    Listen(InboxManager::gachaBoxItemClaimedEvent,
           [this](const std::shared_ptr<InboxItemModel>& item, InboxManager::ClaimShown& shown) {
               // The sync answers a completion reward only when this pull empties the box, so
               // there is often nothing to append here.
               RewardHelper::Append(shown.rewards, SyncGachaBoxAndDisplayRewardsDialog(item->reward));
               // The cast gives null for a reward that is not a gacha reward; the lookup then
               // finds no box and the dialog keeps the chest it had.
               const auto box =
                   GetGachaBoxConfigByItemRewardIdentifier(dynamic_cast<const IGachaBoxReward*>(item->reward.get()));
               if (const Template boxChest = box ? box->GetPrefab() : Template())
                   shown.chest = boxChest;
           });
}

// Starts from empty containers, so a reload neither keeps event boxes that no longer apply nor
// reports its own boxes as duplicates. The chosen pull amounts are forgotten too, and each name
// starts again at its first amount.
Routine GachaBoxManager::PreInitialize() {
    gachaBoxesConfigByGameMode.clear();
    gachaBoxConfigsByName.clear();
    gachaBoxConfigs.clear();
    pullIndexByName.clear();
    pullAmountByName.clear();
    ConfigManager& configs = ConfigManager::instance();
    // The main game's boxes go first: they come first in the list, win lookups by reward, and keep
    // their name if an event box shares it.
    LoadConfig(configs.GetConfig<GachaBoxesConfig>(ConfigManager::DEFAULT_DIRECTORY, CONFIG_KEY, true),
               GameMode::Default);
    const GameModeRecord& record = GameModeRecord::current();
    // Both conditions are needed: the event's boxes load only while its mode is the current one
    // and the event has been activated.
    if (record.gameMode == GameMode::UserEvent && record.hasActivatedEvent)
        LoadConfig(configs.GetEventConfig<GachaBoxesConfig>("gachaBoxes"), GameMode::UserEvent);
    co_await NextFrame();
    co_await NextFrame();
}

Routine GachaBoxManager::Initialize() {
    if (AlreadyInitialized())
        co_return;
    // Set before the frame is awaited, so the flag already stands while this routine is suspended.
    m_initialized = true;
    co_await NextFrame();
}

Routine GachaBoxManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}

// Works in two steps: first the boxes from the listed files are merged into the collection, then
// every box of the collection is registered, whether it came from a file or was written inline.
void GachaBoxManager::LoadConfig(const std::shared_ptr<GachaBoxesConfig>& collection, GameMode gameMode) {
    if (!collection) {
        Log::Warning("Unable to load config, unsupported game mode");
        return;
    }
    // Stored before the list is checked, so GetConfig can answer a collection that has no box
    // list; IsEnabled is then false and GetGachaBoxConfigs null.
    gachaBoxesConfigByGameMode[gameMode] = collection;
    ConfigManager& configs = ConfigManager::instance();
    for (const std::string& file : collection->gachaBoxFiles) {
        if (file.empty())
            continue;
        // Stays null when the file gives no box or the mode is neither of the two below, and is
        // then passed over.
        std::shared_ptr<GachaBoxConfig> box;
        if (gameMode == GameMode::UserEvent)
            box = configs.GetConfig<GachaBoxConfig>(EVENT_BOX_DIRECTORY, file);
        else if (gameMode == GameMode::Default)
            box = configs.GetConfig<GachaBoxConfig>(BOX_DIRECTORY, file, true);
        // Configuration is read once a run, so a reload finds the boxes of the files already in their collection.
        const bool loadedBefore = box && collection->gachaBoxes && Contains(*collection->gachaBoxes, box);
        // Boxes found by `loadedBefore` skip this, so a reload does not warn about them.
        if (box && !loadedBefore && !collection->TryAddGachaBox(box))
            Log::Warning("Cannot add gachabox {}; gachabox alrady exists", box->name);
    }
    if (!collection->gachaBoxes) {
        Log::Warning("Unable to load configs, config.gachaBoxes is not set for game mode: {}", EnumName(gameMode));
        return;
    }
    for (const auto& box : *collection->gachaBoxes) {
        if (!box)
            continue;
        if (gachaBoxConfigsByName.contains(box->name)) {
            Log::Warning("Cannot add gacha box {}, duplicated gacha box name found", box->name);
        } else {
            gachaBoxConfigsByName[box->name] = box;
            // GetGachaBox picks the save by this mode, so it must be set before the box's state is
            // asked for.
            box->SetGameMode(gameMode);
        }
        // The index was cleared by PreInitialize, so for a new name this selects the first
        // configured amount rather than advancing.
        IncrementPullAmount(box.get());
        gachaBoxConfigs.push_back(box);
    }
}

std::shared_ptr<GachaBoxesConfig> GachaBoxManager::GetConfig(GameMode gameMode) const {
    const auto found = gachaBoxesConfigByGameMode.find(Resolve(gameMode));
    return found == gachaBoxesConfigByGameMode.end() ? nullptr : found->second;
}

bool GachaBoxManager::IsEnabled(GameMode gameMode) const {
    const auto config = GetConfig(gameMode);
    return config && config->gachaBoxes && !config->gachaBoxes->empty() &&
           PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

// The pointer leads into the collection, which the map keeps alive after the local `config` is
// gone. Don't hold it across a reload, which clears that map.
const std::vector<std::shared_ptr<GachaBoxConfig>>* GachaBoxManager::GetGachaBoxConfigs(GameMode gameMode) const {
    const auto config = GetConfig(gameMode);
    return config && config->gachaBoxes ? &*config->gachaBoxes : nullptr;
}

// The index counts within one mode's own list, not within the joint list of GetAllGachaBoxConfigs.
std::shared_ptr<GachaBoxConfig> GachaBoxManager::GetGachaBoxConfig(int index, GameMode gameMode) const {
    const auto* boxes = GetGachaBoxConfigs(gameMode);
    if (!boxes || index < 0 || index >= static_cast<int>(boxes->size()))
        return nullptr;
    return (*boxes)[index];
}

std::shared_ptr<GachaBoxConfig> GachaBoxManager::GetGachaBoxConfig(const std::string& gachaBoxName) const {
    if (gachaBoxName.empty())
        return nullptr;
    return ValueOr(gachaBoxConfigsByName, gachaBoxName);
}

ModelMap<GachaBoxModel>* GachaBoxManager::GetGachaBoxes(GameMode gameMode) const {
    const auto user = UserManager::instance().GetUser(gameMode);
    return user ? &user->gachaBoxes : nullptr;
}

// Although const, this writes to the save: asking about a box that has no model yet adds an empty
// one, and so do the questions built on it, such as IsGachaBoxCompleted.
std::shared_ptr<GachaBoxModel> GachaBoxManager::GetGachaBox(const std::string& gachaBoxName) const {
    const auto box = GetGachaBoxConfig(gachaBoxName);
    if (!box)
        return nullptr;
    auto* models = GetGachaBoxes(box->gameMode);
    if (!models)
        return nullptr;
    // Must be a reference, so that the model made below lands in the save's map and not in a local
    // copy.
    auto& model = (*models)[gachaBoxName];
    if (!model)
        model = std::make_shared<GachaBoxModel>();
    return model;
}

bool GachaBoxManager::IsGachaBoxCompleted(const std::string& gachaBoxName) const {
    const auto model = GetGachaBox(gachaBoxName);
    return model && model->completed;
}

int GachaBoxManager::GetConsecutiveCommonPulls(const std::string& gachaBoxName) const {
    const auto model = GetGachaBox(gachaBoxName);
    return model ? model->consecutiveCommonPulls : 0;
}

int GachaBoxManager::GetTotalPulls(const std::string& gachaBoxName) const {
    const auto box = GetGachaBoxConfig(gachaBoxName);
    return box ? box->GetTotalBoxPulls() : 0;
}

int GachaBoxManager::GetPullsLeft(const std::string& gachaBoxName) const {
    const auto box = GetGachaBoxConfig(gachaBoxName);
    if (!box || box->boxItems.empty())
        return 0;
    const auto model = GetGachaBox(gachaBoxName);
    // Summed in 64 bits because several large counts together can exceed an int; the result is
    // capped at the end.
    int64_t left = 0;
    for (const auto& item : box->boxItems)
        if (item)
            left += GetPullsLeftForBoxItem(item.get(), model.get());
    return static_cast<int>(std::min<int64_t>(left, INT_MAX));
}

int GachaBoxManager::GetPullsLeftForBoxItem(const GachaBoxItemConfig* boxItemConfig,
                                            const GachaBoxModel* boxModel) const {
    if (!boxItemConfig || !boxModel)
        return 0;
    // A negative count is taken as 0, which also keeps the bounds of the clamp below in order, as
    // std::clamp requires.
    const int count = std::max(boxItemConfig->count, 0);
    // More pulls recorded than the box now holds leave 0, not a negative number: a count of 5 with
    // 7 pulled gives 0.
    const int copiesLeft = std::clamp(count - boxModel->GetGachaBoxItemPullCount(boxItemConfig->name), 0, count);
    // With 5 copies, 2 pulled and a reward that has room for one more pull, the copies left are 3
    // but the answer is 1.
    return std::min(copiesLeft, GetPullsToMaxGachaBoxItemReward(boxItemConfig->reward.get()));
}

int GachaBoxManager::GetPullsLeftForBoxItem(const GachaBoxItemConfig* boxItemConfig,
                                            const std::string& gachaBoxName) const {
    return GetPullsLeftForBoxItem(boxItemConfig, GetGachaBox(gachaBoxName).get());
}

int GachaBoxManager::GetPullsToMaxGachaBoxItemReward(const IReward* limitedReward) {
    const auto* limited = dynamic_cast<const ILimitedReward*>(limitedReward);
    if (!limited)
        return INT_MAX;
    // Widened first, so a large limit less a negative count cannot overflow.
    const int64_t room = int64_t{limited->GetLimit()} - limited->GetCurrentCount();
    if (room <= 0)
        return 0;
    // Stays 0 for other kinds of limited reward, which are then counted as using one unit of room
    // a pull.
    int perPull = 0;
    if (const auto* cards = limitedReward->As<WorkerCardReward>())
        perPull = cards->count;
    else if (const auto* item = limitedReward->As<ItemReward>())
        perPull = item->count;
    // Rounds down to the pulls that fit whole: a limit of 100 with 93 held and 3 a pull leaves
    // room 7, hence 2 pulls.
    return static_cast<int>(std::min<int64_t>(perPull > 0 ? room / perPull : room, INT_MAX));
}

// The amount last chosen by IncrementPullAmount. An unknown name also gives 0, the value that
// stands for "as many as can be paid".
int GachaBoxManager::GetPullAmount(const std::string& gachaBoxName) const {
    return ValueOr(pullAmountByName, gachaBoxName, 0);
}

void GachaBoxManager::IncrementPullAmount(const GachaBoxConfig* gachaBoxConfig) {
    if (gachaBoxConfig) {
        const int* stored = Lookup(pullIndexByName, gachaBoxConfig->name);
        // One past the last entry is allowed here, because GetPullAmount wraps the index and
        // writes it back; it is therefore stored only after that call.
        int index = stored ? *stored + 1 : 0;
        const int amount = gachaBoxConfig->GetPullAmount(index);
        pullIndexByName[gachaBoxConfig->name] = index;
        pullAmountByName[gachaBoxConfig->name] = amount;
    }
    // Listeners are called even for a null box, and once for each box while the configuration
    // loads.
    pullAmountUpdatedCallbacks();
}

std::shared_ptr<ICost> GachaBoxManager::GetSingleCostForPullAmount(const GachaBoxConfig* gachaBoxConfig,
                                                                   int pullAmount) const {
    if (!gachaBoxConfig)
        return nullptr;
    if (pullAmount > 0)
        return gachaBoxConfig->GetSinglePullResourceCost(pullAmount);
    std::shared_ptr<ICost> best;
    // Starting at the lowest int lets the first priced entry be taken even when none of it can be
    // paid, so a price can still be shown.
    int most = INT_MIN;
    for (const auto& entry : gachaBoxConfig->pullCosts) {
        if (!entry || !entry->singleCost)
            continue;
        const int count = entry->singleCost->GetPurchasableCount();
        // On a tie the later entry wins: purchasable counts of 3, 8 and 8 choose the third.
        if (count >= most) {
            most = count;
            best = entry->singleCost;
        }
    }
    return best;
}

std::shared_ptr<ICost> GachaBoxManager::GetTotalCostForPullAmount(const GachaBoxConfig* gachaBoxConfig,
                                                                  int pullAmount) const {
    if (!gachaBoxConfig)
        return nullptr;
    // The two methods call each other, but GetPurchaseablePullAmount passes only counts of 1 or
    // more, so this branch is not entered again.
    if (pullAmount <= 0)
        pullAmount = GetPurchaseablePullAmount(gachaBoxConfig);
    double increase = 0;
    if (const auto model = GetGachaBox(gachaBoxConfig->name)) {
        const int64_t pulled = model->GetTotalPullAmount();
        // Increases are looked up by position in the box, from 1, and stop at its last copy. With
        // 7 of 9 copies pulled and 3 asked for, only positions 8 and 9 add to the price.
        const int64_t last = std::min<int64_t>(pulled + pullAmount, gachaBoxConfig->GetTotalBoxPulls());
        for (int64_t position = pulled + 1; position <= last; ++position)
            increase += gachaBoxConfig->GetPullCostIncreaseAmount(static_cast<int>(position));
    }
    const auto single = std::dynamic_pointer_cast<ResourceCost>(GetSingleCostForPullAmount(gachaBoxConfig, pullAmount));
    if (!single)
        return nullptr;
    // For 3 pulls at 100 each with increases of 10 and 20, the total is 30 + 100 * 3 = 330.
    return std::make_shared<ResourceCost>(single->resourceName, increase + single->amount * pullAmount);
}

int GachaBoxManager::GetPurchaseablePullAmount(const GachaBoxConfig* gachaBoxConfig) const {
    if (!gachaBoxConfig)
        return 0;
    const int left = GetPullsLeft(gachaBoxConfig->name);
    if (left <= 0)
        return 0;
    // A box without prices is pulled for nothing, so every pull left can be had.
    if (gachaBoxConfig->pullCosts.empty())
        return left;
    int affordable = 0;
    // Each count is priced anew, because both the unit price and the increases depend on it, so a
    // simple division would not do. With 250 held and a flat price of 100, counts 1 and 2 pass, 3
    // fails, and the answer is 2.
    for (int count = 1; count <= left; ++count) {
        const auto cost = GetTotalCostForPullAmount(gachaBoxConfig, count);
        if (!cost || !cost->Check(1))
            break;
        affordable = count;
    }
    return affordable;
}

// The cooldown is also the switch: a box with 0 or less offers no free pull.
bool GachaBoxManager::HasFreePullAd(const GachaBoxConfig* gachaBoxConfig) const {
    return gachaBoxConfig && gachaBoxConfig->gachaBoxPullAdsCooldown > 0;
}

int GachaBoxManager::GetFreePullAdsCooldown(const std::string& gachaBoxName) const {
    const auto box = GetGachaBoxConfig(gachaBoxName);
    const auto model = box ? GetGachaBox(gachaBoxName) : nullptr;
    // The value is above 0, so CanTriggerFreePullAd refuses an unknown box or one whose mode has
    // no save.
    if (!model)
        return UNKNOWN_COOLDOWN;
    // With a cooldown of 3600 and 1000 elapsed the answer is 2600; with 4000 elapsed it is -400,
    // and the pull is open.
    const int64_t elapsed = int64_t{TimeManager::instance().GetServerTime()} - model->lastFreePullAdViewedTimestamp;
    return static_cast<int>(std::clamp<int64_t>(std::max(box->gachaBoxPullAdsCooldown, 0) - elapsed, INT_MIN, INT_MAX));
}

bool GachaBoxManager::CanTriggerFreePullAd(const GachaBoxConfig* gachaBoxConfig) const {
    // HasFreePullAd must come first: it also rejects a null box, which the later conditions
    // dereference.
    if (!HasFreePullAd(gachaBoxConfig) || GetFreePullAdsCooldown(gachaBoxConfig->name) > 0 ||
        GetPullsLeft(gachaBoxConfig->name) <= 0 || !AdPlatformManager::IsRewardVideoAvailable())
        return false;
    const auto single = GetSingleCostForPullAmount(gachaBoxConfig, FREE_PULL_AMOUNT);
    // A price has to be configured even when the video makes the pull free; otherwise the player
    // must also be able to pay it.
    return single && (gachaBoxConfig->adPullIsFree || single->Check(1));
}

bool GachaBoxManager::ShouldRedDot(const GachaBoxConfig* boxConfig) const {
    if (!boxConfig || !boxConfig->IsEnabled() || IsGachaBoxCompleted(boxConfig->name))
        return false;
    const auto single = GetSingleCostForPullAmount(boxConfig, 1);
    return (single && single->Check(1)) || CanTriggerFreePullAd(boxConfig);
}

bool GachaBoxManager::IsCompletionItem(const GachaBoxItemConfig* gachaBoxItemConfig,
                                       const std::string& gachaBoxName) const {
    const auto box = GetGachaBoxConfig(gachaBoxName);
    // Compared by name, so another config object with the same name counts as the completion item.
    return gachaBoxItemConfig && box && box->completionItem && box->completionItem->name == gachaBoxItemConfig->name;
}

std::shared_ptr<GachaBoxConfig>
GachaBoxManager::GachaBoxConfigWithCompletedReward(const IGachaBoxReward* gachaBoxReward) const {
    if (!gachaBoxReward)
        return nullptr;
    const std::string identifier = gachaBoxReward->GetIdentifier();
    // Disabled boxes are searched too, unlike in GetGachaBoxAndItemConfigWithReward. The first
    // match in load order is answered.
    for (const auto& box : gachaBoxConfigs) {
        const IGachaBoxReward* completion =
            box && box->completionItem ? box->completionItem->GetGachaBoxReward() : nullptr;
        if (completion && completion->GetIdentifier() == identifier)
            return box;
    }
    return nullptr;
}

// Takes the first enabled box that holds the reward, in load order, so a reward found in several
// boxes belongs to the earliest. Both halves are null when nothing matches.
std::pair<std::shared_ptr<GachaBoxConfig>, std::shared_ptr<GachaBoxItemConfig>>
GachaBoxManager::GetGachaBoxAndItemConfigWithReward(const IGachaBoxReward* gachaBoxReward) const {
    if (gachaBoxReward)
        for (const auto& box : gachaBoxConfigs)
            if (box && box->IsEnabled())
                if (auto item = box->GetBoxItemConfigByRewardIdentifier(gachaBoxReward))
                    return {box, std::move(item)};
    return {};
}

std::shared_ptr<GachaBoxConfig>
GachaBoxManager::GetGachaBoxConfigByItemRewardIdentifier(const IGachaBoxReward* gachaBoxReward) const {
    return GetGachaBoxAndItemConfigWithReward(gachaBoxReward).first;
}

// Answers a copy of the list that the caller may change. Disabled and completed boxes are
// included, so the caller has to filter them.
std::vector<std::shared_ptr<GachaBoxConfig>> GachaBoxManager::GetGachaBoxConfigsForShop() const {
    std::vector<std::shared_ptr<GachaBoxConfig>> boxes;
    for (const auto& box : gachaBoxConfigs)
        if (box)
            boxes.push_back(box);
    return boxes;
}

std::string GachaBoxManager::GetShopItemConfigName(const GachaBoxConfig* gachaBoxConfig) {
    if (!gachaBoxConfig) {
        Log::Warning("Cannot get name for shop item; gachaBoxConfig is not set");
        return {};
    }
    return SHOP_ITEM_NAME_PREFIX + gachaBoxConfig->name;
}

std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>
GachaBoxManager::GetBasicEconomyAnalyticEvent(const GachaBoxConfig* gachaBoxConfig) const {
    if (!gachaBoxConfig)
        return nullptr;
    const std::string origin = gachaBoxConfig->shopCategory.empty()
                                   ? gachaBoxConfig->analyticName + " - EventLootBox"
                                   : gachaBoxConfig->analyticName + " - ShopItem-" + gachaBoxConfig->shopCategory;
    // A box "Spring" by its analytic name, in shop category "Chests" and mode Default, gives
    // "Spring - ShopItem-Chests - DefaultLootBox". A mode of None is replaced by the current one
    // here, while the summary below keeps it as stored.
    const std::string type = origin + " - " + EnumName(Resolve(gachaBoxConfig->gameMode)) + "LootBox";
    const std::string summary = gachaBoxConfig->name + "; " + EnumName(gachaBoxConfig->gameMode);
    return std::make_shared<Vazorodo::EconomyAnalyticsEvent>(type, summary, gachaBoxConfig->analyticName);
}
