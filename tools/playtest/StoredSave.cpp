/*
 * Reads and writes saves directly in local storage, choosing the place at each call: records of
 * the player's account when the backend is in use, preferences otherwise. Read and Write share
 * that choice and the account lookup, so a text that was written is found again under the same
 * key. Two commands print the save in memory and the one in storage, which may differ until the
 * game saves.
 */
#include "playtest/StoredSave.h"

#include "engine/assets/Assets.h"
#include "platform/LocalServices.h"
#include "playtest/Command.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

#include <ostream>

namespace {

using Identity = BackendStore::Identity;

bool UsesBackend() {
    // Outside the editor the backend is always in use; in the editor the environment config
    // decides, and a missing file or value means no.
    if (Service<IDevice>().info().platform != Platform::Editor)
        return true;
    const Json environment = Service<Assets>().ReadJson("data/config/environment").value_or(Json());
    return environment["playfab"]["enableInEditor"].BoolOr(false);
}

std::string PreferenceKey(const std::string& key) {
    // The main save has no name of its own in the local keys, so its key is passed as an empty
    // one.
    return SessionManager::GetLocalStorageKey(key == SessionManager::USER_KEY ? "" : key);
}

std::optional<BackendStore::AccountId> FindAccount(LocalServices& local) {
    BackendStore& store = local.backend.store();
    // The publisher's identity goes first, and the guest's id counts only when no account is
    // linked to it.
    if (const auto account =
            store.FindAccount(Identity::Pellavance, std::to_string(local.publisher.GetAccount().userId)))
        return account;
    return store.FindAccount(Identity::CustomId, local.preferences.GetString(SessionManager::GUID_KEY));
}

/// A signed-in player takes this account over at the next login.
BackendStore::AccountId CreateGuest(LocalServices& local) {
    const std::string guid = local.device.NewGuid();
    // The same id goes into the preferences and the link; if they differed, FindAccount would not
    // find this guest again.
    local.preferences.SetString(SessionManager::GUID_KEY, guid);
    const auto account = local.backend.store().CreateAccount();
    local.backend.store().Link(account, Identity::CustomId, guid);
    return account;
}

const Command SAVE("save", "prints the main save that is in memory", [](Playtest& game, const Arguments&) {
    if (!UserManager::instance().HasUser())
        throw PlaytestError("no save is loaded");
    game.out() << UserManager::instance().GetUser(GameMode::Default)->Serialize() << '\n';
});

const Command STORED("stored", "prints the main save that is in storage",
                     [](Playtest& game, const Arguments&) { game.out() << StoredSave::Read() << '\n'; });

} // namespace

std::string StoredSave::Read(const std::string& key) {
    LocalServices& local = Service<LocalServices>();
    if (!UsesBackend())
        return local.preferences.GetString(PreferenceKey(key));
    const auto account = FindAccount(local);
    // No account yields an empty text, just as a missing record does.
    return account ? ValueOr(local.backend.store().GetRecords(*account, BackendStore::Access::Player), key).value : "";
}

void StoredSave::Write(const std::string& text, const std::string& key) {
    LocalServices& local = Service<LocalServices>();
    if (UsesBackend()) {
        local.backend.store().Transact([&] {
            // Looked up inside the transaction, and a guest is created only when no account is
            // found, so repeated writes go to the same one.
            const auto known = FindAccount(local);
            local.backend.store().SetRecord(known ? *known : CreateGuest(local), BackendStore::Access::Player, key,
                                            text, static_cast<std::int64_t>(Service<Clock>().UnixTime()));
        });
    } else {
        local.preferences.SetString(PreferenceKey(key), text);
    }
    // Needed on both paths: with the backend on, a new guest's id has also been put into the
    // preferences.
    if (!local.preferences.Save())
        throw PlaytestError("cannot store the save");
}

void StoredSave::InstallFile(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text)
        throw PlaytestError("cannot read " + file.string());
    Write(*text);
}
