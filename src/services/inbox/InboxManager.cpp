/*
 * Finds, adds, removes and lists inbox items across the player's saves and the operators'
 * document. Searches walk the types of the current mode and fetch each list through FindInbox, and
 * the queries for unclaimed items share one test of the claim stamp. Lists are handed out as
 * pointers into the objects that own them, so they should be fetched anew rather than kept. Adding
 * and removing change the list first, then raise the event, then ask the session to save.
 */
#include "services/inbox/InboxManager.h"

#include "engine/reflect/Describe.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

DESCRIBE(InboxModel, BaseModel, inboxItems);
DESCRIBE_MANAGER(InboxManager);

namespace {

// The null test comes first, so items that pass this filter can be dereferenced without another
// check. A stamp of zero or below means unclaimed.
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
        // Text such as `[]` is valid JSON but no document; throwing here sends it down the same
        // path as a syntax error.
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

// The copy goes through text, so its items are new objects that a search by identity for the
// originals will not match. It is null if the text does not read back.
std::shared_ptr<InboxModel> InboxModel::Clone() const {
    return Deserialize(Serialize(*this));
}

// Initialization

Routine InboxManager::Initialize() {
    // A second run would load the document again and start another pruning routine.
    if (AlreadyInitialized())
        co_return;
    m_initialized = true;
    LoadAdminInbox();
    // Started without being awaited, so initialization does not wait for the pruning to end.
    StartRoutine(PruneInbox());
    co_await NextFrame();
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

// Both type lists contain Global, which GetInbox would answer with a warning on each search. None
// gives null here too, which RemoveInboxItem relies on for an item it cannot find.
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

// Only the current mode's types are searched: an item of the event's inbox yields None while the
// main game is active.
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
    // The item is in its list before the event is raised, so listeners can already find it there.
    // Saving last includes what they change in the save.
    inbox->push_back(item);
    inboxItemAddedEvent(item, type);
    SessionManager::instance().SaveUser();
}

void InboxManager::RemoveInboxItem(const std::shared_ptr<InboxItemModel>& item) {
    if (!item)
        return Log::Warning("Cannot remove inbox item; inboxItem is null.");
    // The type has to be looked up before the item is erased; afterwards the search would find
    // nothing to report in the event.
    const InboxType type = GetInboxType(item);
    InboxItems* inbox = FindInbox(type);
    if (!inbox)
        return Log::Warning("Cannot remove inbox item; inbox is null.");
    std::erase(*inbox, item);
    inboxItemRemovedEvent(item, type);
    SessionManager::instance().SaveUser();
}

// Queries

bool InboxManager::HasUnclaimedInboxItems() {
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    for (const InboxType type : GetInboxTypes()) {
        // In a live event the main game's own gifts do not count, and an operators' gift counts
        // only with the event tag. One untagged operators' gift alone therefore gives false there,
        // and true in the main game.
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

// The result shares the items with the inboxes but is a list of its own, so inboxes may change
// while a caller walks it. The event filter of HasUnclaimedInboxItems is not applied here.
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
    // The map orders its entries by the value of InboxType, not by the order in which the types
    // are searched.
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
    // The items are free of nulls thanks to IsUnclaimed. An empty tag matches nothing, because
    // HasTag rejects it.
    return unclaimed && std::ranges::any_of(*unclaimed, [&](const auto& item) { return item->HasTag(tag); });
}

std::optional<InboxItems> InboxManager::GetUnclaimedInboxItemsWithReward(const std::shared_ptr<IReward>& reward) {
    if (!reward)
        return std::nullopt;
    const auto unclaimed = GetUnclaimedInboxItems();
    if (!unclaimed)
        return std::nullopt;
    InboxItems matching;
    // The class names are compared first, so CompareTo only meets a reward of its own class. Items
    // without a reward never match.
    for (const auto& item : *unclaimed)
        if (item->reward && item->reward->className() == reward->className() && item->reward->CompareTo(*reward) == 0)
            matching.push_back(item);
    if (matching.empty())
        return std::nullopt;
    return matching;
}
