/*
 * Keeps accounts and what belongs to them in SQL tables, with the integer account id tying the
 * rows together. An identity leads to an account id, and the other methods take that id to read or
 * change its records, statistics, gifts, events and purchases. The methods open no transaction
 * themselves, so a caller groups several writes through `Transact`. Setting or removing a record
 * leaves the data version alone, while adding an inbox item advances it.
 */
#include "platform/backend/BackendStore.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

// `IF NOT EXISTS` leaves a table already in the file as it is, so a column changed here does not
// reach existing saves. The key of `identities` lets one identity open only one account, but an
// account may have several identities.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        display_name TEXT NOT NULL DEFAULT '',
        data_version INTEGER NOT NULL DEFAULT 0,
        tier INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identities (
        kind TEXT, id TEXT, account INTEGER NOT NULL, username TEXT NOT NULL,
        PRIMARY KEY (kind, id));
    CREATE TABLE IF NOT EXISTS records (
        account INTEGER, access TEXT, key TEXT, updated_at INTEGER NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (account, access, key));
    CREATE TABLE IF NOT EXISTS statistics (
        name TEXT, account INTEGER, value REAL NOT NULL, promoted INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (name, account));
    CREATE TABLE IF NOT EXISTS statistic_starts (name TEXT PRIMARY KEY, started_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS player_events (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, time INTEGER NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sent_gifts (account INTEGER, name TEXT, PRIMARY KEY (account, name));
    CREATE TABLE IF NOT EXISTS web_purchases (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, identifier TEXT NOT NULL);
)";

using Row = Database::Row;

// Gives the text stored in the `kind` column, not a column's name. Changing it would cut existing
// rows off from their lookups, and the same holds for `access` below.
std::string_view Column(BackendStore::Identity kind) {
    return kind == BackendStore::Identity::CustomId ? "custom" : "pellavance";
}

std::string_view Column(BackendStore::Access access) {
    return access == BackendStore::Access::Player ? "player" : "read-only";
}

} // namespace

BackendStore::BackendStore(const std::filesystem::path& file) : m_database(file, SCHEMA) {}

// Sixteen uppercase hexadecimal digits, padded with zeros: account 26 becomes "000000000000001A".
std::string BackendStore::GetPlayFabId(AccountId account) {
    return fmt::format("{:016X}", account);
}

BackendStore::AccountId BackendStore::CreateAccount() {
    m_database.Execute("INSERT INTO accounts DEFAULT VALUES");
    // Reads the id of the latest insert on this connection, so no other insert may come between
    // the two statements.
    return QueryInteger("SELECT last_insert_rowid()", {}).value();
}

std::optional<BackendStore::AccountId> BackendStore::FindAccount(Identity kind, const std::string& id) {
    return QueryInteger("SELECT account FROM identities WHERE kind = ? AND id = ?", {Column(kind), id});
}

bool BackendStore::HasIdentity(AccountId account, Identity kind) {
    return QueryInteger("SELECT 1 FROM identities WHERE kind = ? AND account = ?", {Column(kind), account}).has_value();
}

// A plain insert: an identity that already opens an account breaks the primary key and the call
// fails. `Relink` is the one that takes it over.
void BackendStore::Link(AccountId account, Identity kind, const std::string& id, const std::string& username) {
    m_database.Execute("INSERT INTO identities VALUES (?, ?, ?, ?)", {Column(kind), id, account, username});
}

bool BackendStore::Unlink(AccountId account, Identity kind) {
    return m_database.Execute("DELETE FROM identities WHERE kind = ? AND account = ?", {Column(kind), account}) > 0;
}

// An identity that exists keeps its username and changes only its account; a new one starts with
// an empty username.
void BackendStore::Relink(AccountId account, Identity kind, const std::string& id) {
    m_database.Execute(
        "INSERT INTO identities VALUES (?, ?, ?, '') ON CONFLICT DO UPDATE SET account = excluded.account",
        {Column(kind), id, account});
}

std::vector<BackendStore::AccountId> BackendStore::FindGuestTowns() {
    std::vector<AccountId> accounts;
    // An account with several records is listed once, and records with empty text do not count.
    // `NOT IN` would match nothing if the inner query gave a null, which `NOT NULL` on
    // `identities.account` rules out.
    m_database.Query("SELECT DISTINCT account FROM records WHERE access = ? AND value != ''"
                     " AND account NOT IN (SELECT account FROM identities WHERE kind = ?) ORDER BY account",
                     {Column(Access::Player), Column(Identity::Pellavance)},
                     [&](const Row& row) { accounts.push_back(row.Integer(0)); });
    return accounts;
}

AccountInfo BackendStore::GetAccountInfo(AccountId account) {
    AccountInfo info;
    // The kind is tested in the join and not in `WHERE`, so an account without a publisher
    // identity still returns its display name. An unknown account leaves `info` at its defaults.
    m_database.Query("SELECT display_name, username FROM accounts"
                     " LEFT JOIN identities ON account = accounts.id AND kind = ? WHERE accounts.id = ?",
                     {Column(Identity::Pellavance), account},
                     [&](const Row& row) { info = {row.Text(0), row.Text(1)}; });
    return info;
}

void BackendStore::SetDisplayName(AccountId account, const std::string& name) {
    m_database.Execute("UPDATE accounts SET display_name = ? WHERE id = ?", {name, account});
}

UserData BackendStore::GetRecords(AccountId account, Access access) {
    UserData records;
    // Rows come in the order they were first written: an update keeps a record's place, while one
    // removed and written again goes to the end.
    m_database.Query("SELECT key, value, updated_at FROM records WHERE account = ? AND access = ? ORDER BY rowid",
                     {account, Column(access)},
                     [&](const Row& row) { records[row.Text(0)] = {row.Text(1), row.Integer(2)}; });
    return records;
}

void BackendStore::SetRecord(AccountId account, Access access, const std::string& key, const std::string& value,
                             std::int64_t now) {
    m_database.Execute("INSERT INTO records VALUES (?, ?, ?, ?, ?)"
                       " ON CONFLICT DO UPDATE SET updated_at = excluded.updated_at, value = excluded.value",
                       {account, Column(access), key, now, value});
}

void BackendStore::RemoveRecord(AccountId account, const std::string& key) {
    m_database.Execute("DELETE FROM records WHERE account = ? AND access = ? AND key = ?",
                       {account, Column(Access::Player), key});
}

void BackendStore::AddAdminInboxItem(AccountId account, const Json& item, std::int64_t now) {
    std::optional<std::string> stored;
    m_database.Query("SELECT value FROM records WHERE account = ? AND access = ? AND key = ?",
                     {account, Column(Access::Player), ADMIN_INBOX_KEY}, [&](const Row& row) { stored = row.Text(0); });
    // A missing record and an empty one both start a new document. The checks below throw before
    // anything is written, which is what keeps an unusable record unchanged.
    Json document = !stored || stored->empty() ? Json::MakeObject() : Json::Parse(*stored);
    if (!document.isObject())
        throw JsonError("the inbox document is no object");
    Json* items = document.Find("inboxItems");
    // A null list counts as missing, so {"inboxItems":null} becomes a list with just the new item.
    // Other members of the document are kept.
    if (!items || items->isNull())
        items = &document.Set("inboxItems", Json::MakeArray());
    if (!items->isArray())
        throw JsonError("the inbox document's \"inboxItems\" is no list");
    items->Add(item);
    SetRecord(account, Access::Player, ADMIN_INBOX_KEY, document.Dump(), now);
    AdvanceDataVersion(account);
}

bool BackendStore::MarkGiftSent(AccountId account, const std::string& name) {
    // A repeated gift hits the primary key and is ignored, so no row changes and the result is
    // false.
    return m_database.Execute("INSERT OR IGNORE INTO sent_gifts VALUES (?, ?)", {account, name}) > 0;
}

std::set<std::string> BackendStore::GetSentGifts(AccountId account) {
    std::set<std::string> names;
    m_database.Query("SELECT name FROM sent_gifts WHERE account = ?", {account},
                     [&](const Row& row) { names.insert(row.Text(0)); });
    return names;
}

std::uint32_t BackendStore::GetDataVersion(AccountId account) {
    // An unknown account reads as version 0. The stored number has 64 bits and only its low 32 are
    // returned.
    return static_cast<std::uint32_t>(
        QueryInteger("SELECT data_version FROM accounts WHERE id = ?", {account}).value_or(0));
}

void BackendStore::AdvanceDataVersion(AccountId account) {
    m_database.Execute("UPDATE accounts SET data_version = data_version + 1 WHERE id = ?", {account});
}

void BackendStore::SetStatistic(AccountId account, const std::string& name, double value, bool keepMaximum) {
    // In the update, `value` is the stored number and `?3` the new one. With 80 stored and 50
    // given, `keepMaximum` leaves 80, and without it 50 is written. A first value is stored either
    // way, and `promoted` is not touched by an update.
    m_database.Execute("INSERT INTO statistics (name, account, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT DO UPDATE SET value = iif(?4, max(value, ?3), ?3)",
                       {name, account, value, std::int64_t{keepMaximum}});
}

std::vector<LeaderboardEntry> BackendStore::GetRanking(const std::string& statistic, std::optional<int> tier) {
    std::vector<LeaderboardEntry> ranking;
    // No tier is passed as -1, which turns the filter off; `MoveToTier` stores no negative tier,
    // so the two cannot be confused. Equal values are ordered by the lower account id, which keeps
    // the ranking stable.
    m_database.Query("SELECT account, display_name, value FROM statistics JOIN accounts ON account = id"
                     " WHERE name = ?1 AND (?2 < 0 OR tier = ?2) ORDER BY value DESC, account",
                     {statistic, std::int64_t{tier.value_or(-1)}}, [&](const Row& row) {
                         // Positions start at 0 and ties do not share one: values 90, 70 and 70
                         // get 0, 1 and 2.
                         const int position = static_cast<int>(ranking.size());
                         ranking.push_back({GetPlayFabId(row.Integer(0)), row.Text(1), position, row.Real(2)});
                     });
    return ranking;
}

int BackendStore::GetTier(AccountId account) {
    return static_cast<int>(QueryInteger("SELECT tier FROM accounts WHERE id = ?", {account}).value_or(0));
}

void BackendStore::MoveToTier(AccountId account, const std::string& statistic, int tier) {
    // The count of changed rows is the guard: it is 0 when the statistic is missing or already
    // marked. After a move to tier 3, a second call with tier 4 for the same statistic leaves 3. A
    // negative tier is stored as 0.
    if (m_database.Execute("UPDATE statistics SET promoted = 1 WHERE name = ? AND account = ? AND NOT promoted",
                           {statistic, account}) > 0)
        m_database.Execute("UPDATE accounts SET tier = ? WHERE id = ?", {std::int64_t{std::max(tier, 0)}, account});
}

std::int64_t BackendStore::GetStatisticStart(const std::string& statistic, std::int64_t now) {
    // Only the first call stores its time: asked at 100 and again at 250, both calls return 100.
    m_database.Execute("INSERT OR IGNORE INTO statistic_starts VALUES (?, ?)", {statistic, now});
    return QueryInteger("SELECT started_at FROM statistic_starts WHERE name = ?", {statistic}).value_or(now);
}

void BackendStore::AddPlayerEvent(AccountId account, const PlayerEvent& event, std::int64_t now) {
    m_database.Execute("INSERT INTO player_events VALUES (NULL, ?, ?, ?, ?)", {account, now, event.name, event.body});
    // Uses the id just inserted, so it must follow that insert directly. With id 620, ids up to
    // 120 go and 121 to 620 stay. The limit is shared by all accounts, not counted for each.
    m_database.Execute("DELETE FROM player_events WHERE id <= last_insert_rowid() - ?", {MAX_PLAYER_EVENTS});
}

std::vector<BackendStore::PlayerEvent> BackendStore::GetPlayerEvents() {
    std::vector<PlayerEvent> events;
    m_database.Query("SELECT name, body FROM player_events ORDER BY id", {},
                     [&](const Row& row) { events.push_back({row.Text(0), row.Text(1)}); });
    return events;
}

// Returns the first column of the last row, or nothing when no row matches, so a query should
// yield at most one row unless only its presence matters, as in `HasIdentity`.
std::optional<std::int64_t> BackendStore::QueryInteger(std::string_view sql, Database::Values values) {
    std::optional<std::int64_t> result;
    m_database.Query(sql, values, [&](const Row& row) { result = row.Integer(0); });
    return result;
}

// Nothing makes an identifier unique, so the same one added twice gives two rows and is listed
// twice by `GetUnusedWebPurchases`.
void BackendStore::AddWebPurchase(AccountId account, const std::string& identifier) {
    m_database.Execute("INSERT INTO web_purchases (account, identifier) VALUES (?, ?)", {account, identifier});
}

std::vector<std::string> BackendStore::GetUnusedWebPurchases(AccountId account) {
    std::vector<std::string> identifiers;
    m_database.Query("SELECT identifier FROM web_purchases WHERE account = ? ORDER BY id", {account},
                     [&](const Row& row) { identifiers.push_back(row.Text(0)); });
    return identifiers;
}
