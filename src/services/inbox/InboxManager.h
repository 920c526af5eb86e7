#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Throttle.h"
#include "framework/managers/BaseManager.h"
#include "rewards/RewardGrant.h"
#include "rewards/transactions/Transaction.h"
#include "state/models/InboxItemModel.h"
#include "state/models/InboxType.h"

class Node;
class IReward;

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
/// found by identity; only a fresh copy of the operators' document is matched to the one held, by content.
class InboxManager : public BaseManager<InboxManager> {
public:
    using InboxItemDelegate = Event<const std::shared_ptr<InboxItemModel>&, InboxType>;

    static inline InboxItemDelegate inboxItemAddedEvent;
    static inline InboxItemDelegate inboxItemRemovedEvent;
    static inline InboxItemDelegate inboxItemClaimedEvent;

    /// What the dialog after a claim shows: the rewards granted and the chest they come in.
    struct ClaimShown {
        Rewards rewards;
        Template chest;
    };
    /// Raised after the claim of an item tagged as a gacha box's, before the dialog: the boxes count its reward as a
    /// pull of its box, add what that pull completes, and show it in the box's own chest.
    static inline Event<const std::shared_ptr<InboxItemModel>&, ClaimShown&> gachaBoxItemClaimedEvent;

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

    /// Whether the list shows an item of that inbox: the operators' untagged gifts, then in the main game its own
    /// gifts, in a live event the event's. Claim all claims exactly these.
    static bool IsListed(const InboxItemModel& item, InboxType type, bool inEvent);
    /// The save that an item of that inbox grants into: the event's for the event's inbox and for an operators' gift
    /// tagged for the event, the main game's for every other, in whichever mode it is claimed.
    static GameMode SaveOf(const InboxItemModel& item, InboxType type);
    /// The claim of an item of the current mode's inboxes, in the save that `SaveOf` names: its reward granted, the
    /// item stamped (an operators' gift) or taken out of its list, the player event, the analytics and the claimed
    /// event; saved at once while an operators' claim waits to be written. Refused for a claimed item or one in no
    /// inbox.
    Transaction ClaimTransaction(const std::shared_ptr<InboxItemModel>& item, bool showMessage);

    /// The player's claim, with the reward display; a time warp asks first. `callback` may be empty.
    void ClaimInboxItem(const std::shared_ptr<InboxItemModel>& item, std::function<void()> callback = {});
    /// The bookkeeping of a claim, without dialogs. What the reward gave; nothing when the claim was refused, and a
    /// grant with no reward for an item without one.
    std::optional<RewardGrant> ClaimInboxItemInternal(const std::shared_ptr<InboxItemModel>& item, bool showMessage);
    /// Shows what a claimed item granted; a gacha reward is recorded as a pull of its box instead.
    void DisplayInboxRewardFlow(const std::shared_ptr<InboxItemModel>& item, const RewardGrant& grant);
    /// Claims every unclaimed item that the list of the current mode shows but time warps and gacha boxes, and shows
    /// what they gave in one dialog.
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
    bool isAdminInboxDirty() const { return !m_unsavedClaims.empty(); }

    // The operators' document is read at start-up, again after each restart of the session, before each save that
    // carries a claim, and every poll period of the session. A copy read from the backend replaces the one held here,
    // carrying over the claims made here that were not written yet; an item is kept, as the same object, for one alike
    // in content, and new unclaimed items are announced as added.

    /// Asks the backend for the document, unless a read or a save is under way.
    void ReadAdminInboxAgain();
    /// After a restart of the session, which took the player's save back to what is stored: takes the document as
    /// the backend gave it to the login, and forgets the claims that were not written.
    void ReloadAdminInbox();
    /// Takes a copy of the record as the backend holds it now; empty when the record is missing.
    void MergeAdminInbox(std::string_view document);
    /// The record to write: the fresh copy of the document with the claims made here carried over. Nothing when there
    /// is no document.
    std::optional<std::string> PrepareAdminInboxForSave(std::string_view freshDocument);
    /// The write that `PrepareAdminInboxForSave` prepared has succeeded: its claims are stored.
    void OnAdminInboxSaved();

private:
    void OnUpdate() override;
    void LoadAdminInbox();
    Routine ReadAdminInbox();
    Routine PruneInbox();
    /// `GetInbox` without the warning for a type that has no storage, for the searches.
    InboxItems* FindInbox(InboxType type);

    std::shared_ptr<InboxModel> m_adminInbox;
    /// The claimed items of the document whose stamps the backend does not hold yet, oldest first.
    InboxItems m_unsavedClaims;
    /// Those of them that the write under way carries.
    InboxItems m_claimsInWrite;
    /// Counts the writes of the document, so that a copy read before one is not taken.
    int m_adminInboxWrites = 0;
    RoutineHandle m_reading;
    Throttle m_pollThrottle;
};
