#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/Enum.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "state/models/InboxItemModel.h"

class Node;
class IReward;

/// Where an inbox lives. Written by name.
enum class InboxType { None, Admin, Default, Global, UserEvent };
DESCRIBE_ENUM(InboxType, None, Admin, Default, Global, UserEvent);

/// The tags that items carry. The inbox reads the first five; the others only travel with the items.
namespace InboxTag {
inline constexpr const char* ADMIN_GRANT = "AdminGrant";
inline constexpr const char* GRANT_TO_EVENT = "GrantToEvent";
inline constexpr const char* GACHA_BOX = "GachaBox";
inline constexpr const char* CHALLENGE_REWARD = "ChallengeReward";
inline constexpr const char* EVENT_REWARD = "EventReward";
inline constexpr const char* RESOURCE = "Resource";
inline constexpr const char* ITEM = "Item";
inline constexpr const char* BANK_ACCOUNT_DEPOSIT = "BankAccountDeposit";
inline constexpr const char* OFFERWALL_CREDIT_REWARD = "OfferWallCreditReward";
} // namespace InboxTag

using InboxItems = std::vector<std::shared_ptr<InboxItemModel>>;

/// The operators' document: `{"inboxItems": [...]}`.
class InboxModel : public BaseModel {
public:
    InboxItems inboxItems;

    /// Compact JSON.
    static std::string Serialize(const InboxModel& model);
    /// Null when the text does not read.
    static std::shared_ptr<InboxModel> Deserialize(std::string_view text);
    /// A deep copy.
    std::shared_ptr<InboxModel> Clone() const;
};

/// Keeps the inboxes by type, adds and claims their items, and answers the badge and the lists. The items of the
/// player's save and those of the operators' document stay apart and are only listed one after the other. Items are
/// matched by identity, never by content.
class InboxManager : public BaseManager<InboxManager> {
public:
    using InboxItemDelegate = Event<const std::shared_ptr<InboxItemModel>&, InboxType>;

    static inline InboxItemDelegate inboxItemAddedEvent;
    static inline InboxItemDelegate inboxItemRemovedEvent;
    static inline InboxItemDelegate inboxItemClaimedEvent;

    static constexpr const char* ADMIN_INBOX_KEY = "adminInbox";
    static inline const std::vector<InboxType> defaultInboxTypes = {InboxType::Admin, InboxType::Default,
                                                                    InboxType::Global};
    static inline const std::vector<InboxType> userEventInboxTypes = {InboxType::Admin, InboxType::Default,
                                                                      InboxType::Global, InboxType::UserEvent};

    /// Reads the operators' document and starts the pruning of old items. There is no reset: the state is kept across
    /// restarts of the session and switches of mode.
    Routine Initialize();

    /// The types of the current mode, in the order every search walks them.
    const std::vector<InboxType>& GetInboxTypes() const;
    /// Null when that inbox does not exist.
    InboxItems* GetInbox(InboxType type, bool createIfEmpty = false);
    /// The first inbox, in type order, that holds the item.
    InboxItems* GetInbox(const std::shared_ptr<InboxItemModel>& item, bool createIfEmpty = false);
    InboxType GetInboxType(const std::shared_ptr<InboxItemModel>& item);

    /// `origin` is accepted and not used.
    void AddInboxItem(const std::shared_ptr<InboxItemModel>& item, InboxType type, Node* origin = nullptr);
    void RemoveInboxItem(const std::shared_ptr<InboxItemModel>& item);

    /// The player's claim, with the reward display; a time warp asks first. `callback` may be empty.
    void ClaimInboxItem(const std::shared_ptr<InboxItemModel>& item, std::function<void()> callback = {});
    /// The bookkeeping of a claim, without dialogs. What the reward gave; nothing when the claim was refused, and a
    /// grant with no reward for an item without one.
    std::optional<RewardGrant> ClaimInboxItemInternal(const std::shared_ptr<InboxItemModel>& item, bool showMessage);
    /// Shows what a claimed item granted.
    void DisplayInboxRewardFlow(const std::shared_ptr<InboxItemModel>& item, const RewardGrant& grant);
    /// Claims every unclaimed item but time warps and gacha boxes, and shows what they gave in one dialog.
    void ClaimAndDisplayAllInboxItems();

    bool HasUnclaimedInboxItems();
    /// Nothing when there is none.
    std::optional<InboxItems> GetUnclaimedInboxItems();
    /// Only types with an unclaimed item; nothing when there is none.
    std::optional<std::map<InboxType, InboxItems>> GetUnclaimedInboxItemsByType();
    bool HasUnclaimedInboxItemsWithTag(std::string_view tag);
    /// The unclaimed items whose reward is of the same class and compares equal; nothing when there is none.
    std::optional<InboxItems> GetUnclaimedInboxItemsWithReward(const std::shared_ptr<IReward>& reward);

    /// The operators' document as JSON; nothing when there is none.
    std::optional<std::string> SerializeAdminInbox() const;
    /// A claim of an operators' item waits to be written.
    bool isAdminInboxDirty() const { return m_isAdminInboxDirty; }

    /// Takes a fresh copy of the operators' document, as the backend now holds it: the claims made here that it does
    /// not hold yet are carried over onto it, items that are new to this copy are added (and announced), and the result
    /// becomes the inbox. `document` is the record's text; empty when the record is missing.
    void RefreshAdminInbox(std::string_view document);
    /// The record to write in place of the operators' document, made from a fresh copy of it with the local claims
    /// carried over; nothing when there is nothing to write.
    std::optional<std::string> PrepareAdminInboxForSave(std::string_view freshDocument);
    /// The save that carried the claims made up to `PrepareAdminInboxForSave` has been written.
    void OnAdminInboxSaved();

    const InboxModel* adminInbox() const { return m_adminInbox.get(); }

private:
    void LoadAdminInbox();
    Routine PruneInbox();

    std::shared_ptr<InboxModel> m_adminInbox;
    bool m_isAdminInboxDirty = false;
    /// Claims made since the document that is being written was prepared.
    int m_claimsSincePrepare = 0;
};
