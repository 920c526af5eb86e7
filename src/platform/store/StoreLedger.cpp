/*
 * Keeps store transactions in one SQLite table and turns its rows into `StoreTransaction` values
 * and back. The lookups all go through `Select`, and states cross between code and table as text
 * from `STATE_NAMES`. `Add` and `Update` each run inside `Transact`, and both change existing rows
 * through `Write`.
 */
#include "platform/store/StoreLedger.h"

#include <array>
#include <fmt/core.h>

namespace {

// AUTOINCREMENT makes SQLite keep the last number in `sqlite_sequence`, which `Add` reads. An
// existing table is left as it is, so a column added here does not reach a file made before.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS transactions (
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL UNIQUE,
    product TEXT NOT NULL,
    state TEXT NOT NULL,
    payload TEXT NOT NULL,
    purchased INTEGER NOT NULL,
    term INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    cancelled INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS transactions_by_product ON transactions (product, number);
)";

// `Select` reads these by position and `Add` binds its values in this order after `number`, so all
// three change together.
constexpr const char* COLUMNS = "id, product, state, payload, purchased, term, expires, cancelled";

// In the order of `LedgerState`, since both conversions go by index. The names are stored in the
// file, and the DELETE in `Add` repeats three of them: after a renaming, `ParseState` throws on
// rows that hold the old name.
constexpr std::array STATE_NAMES{"deferred", "unconfirmed", "consumed", "owned", "cancelled", "lapsed", "replaced"};

LedgerState ParseState(const std::string& name) {
    for (size_t index = 0; index < STATE_NAMES.size(); ++index) {
        if (name == STATE_NAMES[index])
            return static_cast<LedgerState>(index);
    }
    throw StorageError(fmt::format("The store's ledger holds a transaction in the unknown state \"{}\".", name));
}

} // namespace

std::string_view GetLedgerStateName(LedgerState state) {
    return STATE_NAMES.at(static_cast<size_t>(state));
}

// A cancelled subscription counts, as it runs on to the end of its term; a deferred purchase does
// not, as it is not paid.
bool StoreTransaction::inForce() const {
    return state == LedgerState::Unconfirmed || state == LedgerState::Owned || state == LedgerState::Cancelled;
}

StoreLedger::StoreLedger(const std::filesystem::path& file) : m_database(file, SCHEMA) {}

std::vector<StoreTransaction> StoreLedger::Select(std::string_view where, Database::Values values) {
    std::vector<StoreTransaction> found;
    m_database.Query(fmt::format("SELECT {} FROM transactions {}", COLUMNS, where), values, [&](const auto& row) {
        found.push_back({row.Text(0), row.Text(1), ParseState(row.Text(2)), row.Text(3), row.Integer(4), row.Integer(5),
                         row.Integer(6), row.Integer(7)});
    });
    return found;
}

std::vector<StoreTransaction> StoreLedger::All() {
    return Select("ORDER BY number", {});
}

std::optional<StoreTransaction> StoreLedger::Find(const std::string& id) {
    auto found = Select("WHERE id = ?", {id});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<StoreTransaction> StoreLedger::Latest(const std::string& productId) {
    // Numbers only grow, so the highest is the newest; the index on product and number serves this
    // lookup.
    auto found = Select("WHERE product = ? ORDER BY number DESC LIMIT 1", {productId});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

StoreTransaction StoreLedger::Add(StoreTransaction transaction, const std::vector<StoreTransaction>& changed) {
    m_database.Transact([&] {
        // The id is made from the number, so the number must be known before the INSERT. Before
        // the first row there is no `seq`, and COALESCE gives 0 + 1 = 1.
        std::int64_t number = 1;
        // The number that the row is about to get, which is never given twice, even once older rows are gone.
        m_database.Query("SELECT COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'transactions'), 0) + 1", {},
                         [&](const auto& row) { number = row.Integer(0); });
        // Padded to at least six digits: 42 gives "TK-000042".
        transaction.id = fmt::format("TK-{:06}", number);
        m_database.Execute(
            fmt::format("INSERT INTO transactions (number, {}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", COLUMNS),
            {number, transaction.id, transaction.productId, GetLedgerStateName(transaction.state), transaction.payload,
             transaction.purchased, transaction.term, transaction.expires, transaction.cancelled});
        for (const StoreTransaction& other : changed)
            Write(other);
        // What is settled is kept only so far back; what is in force or still to come is never dropped.
        m_database.Execute(
            "DELETE FROM transactions WHERE state IN ('consumed', 'lapsed', 'replaced') AND number NOT IN "
            "(SELECT number FROM transactions WHERE state IN ('consumed', 'lapsed', 'replaced') "
            "ORDER BY number DESC LIMIT ?)",
            {MAX_SETTLED});
    });
    return transaction;
}

void StoreLedger::Update(const std::vector<StoreTransaction>& changed) {
    if (!changed.empty())
        m_database.Transact([&] {
            for (const StoreTransaction& transaction : changed)
                Write(transaction);
        });
}

void StoreLedger::Write(const StoreTransaction& transaction) {
    // The product, payload, purchase time and term stay as `Add` wrote them, whatever the argument
    // holds. An id without a row changes nothing.
    m_database.Execute(
        "UPDATE transactions SET state = ?, expires = ?, cancelled = ? WHERE id = ?",
        {GetLedgerStateName(transaction.state), transaction.expires, transaction.cancelled, transaction.id});
}
