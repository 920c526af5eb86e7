#pragma once

#include "engine/storage/Database.h"

#include <optional>
#include <vector>

/// Where a transaction stands.
enum class LedgerState {
    Deferred,    ///< Not paid yet; paid after a while or by the next start, and delivered then.
    Unconfirmed, ///< Paid and delivered, and delivered again until the game confirms it.
    Consumed,    ///< A confirmed consumable.
    Owned,       ///< A confirmed product that the player keeps, or a confirmed subscription that renews.
    Cancelled,   ///< A subscription that the player cancelled; it runs to the end of its term.
    Lapsed,      ///< A subscription whose last term is over.
    Replaced,    ///< A subscription that another of its group took the place of.
};

std::string_view GetLedgerStateName(LedgerState state);

/// One purchase at the store. Times are Unix seconds; 0 means none.
struct StoreTransaction {
    std::string id;
    /// The product's id at the store.
    std::string productId;
    LedgerState state = LedgerState::Unconfirmed;
    std::string payload;
    std::int64_t purchased = 0;
    /// For a subscription: the length of a term, and the end of the current one.
    std::int64_t term = 0;
    std::int64_t expires = 0;
    std::int64_t cancelled = 0;

    bool isSubscription() const { return term > 0; }
    /// Paid for, and not consumed, lapsed or replaced.
    bool inForce() const;
};

/// The store's lasting record of transactions, in a SQLite file of its own: each change reaches the disk whole or
/// not at all. It keeps every transaction in force, and the newest `MAX_SETTLED` of the others.
class StoreLedger {
public:
    static constexpr std::int64_t MAX_SETTLED = 1000;

    /// Throws `StorageError`, as every method does.
    explicit StoreLedger(const std::filesystem::path& file);

    /// Oldest first.
    std::vector<StoreTransaction> All();
    std::optional<StoreTransaction> Find(const std::string& id);
    /// The newest transaction of the product.
    std::optional<StoreTransaction> Latest(const std::string& productId);
    /// Gives it a new id and writes it, together with the changes to the others, in one transaction.
    StoreTransaction Add(StoreTransaction transaction, const std::vector<StoreTransaction>& changed = {});
    /// Writes the states and times of these, all or none.
    void Update(const std::vector<StoreTransaction>& changed);

private:
    std::vector<StoreTransaction> Select(std::string_view where, Database::Values values);
    void Write(const StoreTransaction& transaction);

    Database m_database;
};
