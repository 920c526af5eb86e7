#pragma once

#include "engine/json/Json.h"
#include "engine/storage/Database.h"
#include "platform/backend/BackendTypes.h"

#include <set>

/// The tables of the embedded backend. Writes belong inside `Transact`; failures are thrown as `StorageError`.
class BackendStore {
public:
    using AccountId = std::int64_t;

    /// The two kinds of identity that open an account.
    enum class Identity { CustomId, Pellavance };
    /// Who may write a record: the player, or the operators alone.
    enum class Access { Player, ReadOnly };

    struct PlayerEvent {
        std::string name;
        std::string body;
    };

    static constexpr std::int64_t MAX_PLAYER_EVENTS = 500;
    /// The player's record that the operators write their gifts into, and the game stamps them claimed in.
    static constexpr const char* ADMIN_INBOX_KEY = "adminInbox";

    explicit BackendStore(const std::filesystem::path& file);

    static std::string GetPlayFabId(AccountId account);

    void Transact(const std::function<void()>& work, Database::Durability durability = Database::Durability::Flushed) {
        m_database.Transact(work, durability);
    }

    AccountId CreateAccount();
    std::optional<AccountId> FindAccount(Identity kind, const std::string& id);
    bool HasIdentity(AccountId account, Identity kind);
    void Link(AccountId account, Identity kind, const std::string& id, const std::string& username = {});
    /// False when the account had no identity of that kind.
    bool Unlink(AccountId account, Identity kind);
    /// Makes the identity open the account, whichever it opened before.
    void Relink(AccountId account, Identity kind, const std::string& id);
    /// The accounts that hold a player's record with something in it and that no publisher account opens.
    std::vector<AccountId> FindGuestTowns();
    AccountInfo GetAccountInfo(AccountId account);
    void SetDisplayName(AccountId account, const std::string& name);

    UserData GetRecords(AccountId account, Access access);
    void SetRecord(AccountId account, Access access, const std::string& key, const std::string& value,
                   std::int64_t now);
    void RemoveRecord(AccountId account, const std::string& key);
    /// What the operators do: appends the item to the player's "adminInbox", which it starts when there is none.
    /// Throws `JsonError` when the record holds no such document, which it leaves as it is.
    void AddAdminInboxItem(AccountId account, const Json& item, std::int64_t now);
    /// Notes that the operators' gift of that name went to the account: false when it had gone before.
    bool MarkGiftSent(AccountId account, const std::string& name);
    /// The names of the operators' gifts that went to the account.
    std::set<std::string> GetSentGifts(AccountId account);
    std::uint32_t GetDataVersion(AccountId account);
    void AdvanceDataVersion(AccountId account);

    void SetStatistic(AccountId account, const std::string& name, double value, bool keepMaximum);
    /// Everyone who has the statistic, best first; with a tier, only the players of that tier.
    std::vector<LeaderboardEntry> GetRanking(const std::string& statistic, std::optional<int> tier = {});
    int GetTier(AccountId account);
    /// Moves the account to the tier, at most once for each statistic, and only when it has that statistic.
    void MoveToTier(AccountId account, const std::string& statistic, int tier);
    /// When the statistic was first asked for or given, which it becomes now when never.
    std::int64_t GetStatisticStart(const std::string& statistic, std::int64_t now);

    /// Keeps the newest `MAX_PLAYER_EVENTS`.
    void AddPlayerEvent(AccountId account, const PlayerEvent& event, std::int64_t now);
    std::vector<PlayerEvent> GetPlayerEvents();

    /// A purchase at the publisher's web store that the game has not delivered yet.
    void AddWebPurchase(AccountId account, const std::string& identifier);
    /// The identifiers of the account's undelivered web purchases, oldest first.
    std::vector<std::string> GetUnusedWebPurchases(AccountId account);

private:
    std::optional<std::int64_t> QueryInteger(std::string_view sql, Database::Values values);

    Database m_database;
};
