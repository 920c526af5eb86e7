/*
 * Keeps one copy of the save for each game mode in the preference store, as serialized text under
 * one key and its time under another. SetCachedUserData writes the pair, and LoadCachedUserData
 * turns the text back into a model, puts it in place of the live save and restarts. Making and
 * reading a copy need development mode; clearing it and asking for its time do not.
 */
#include "engine/storage/PreferenceStore.h"
#include "events/UserEventManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "services/session/SessionManager.h"
#include "state/user/UserManager.h"

namespace {

GameMode Resolve(GameMode gameMode) {
    return gameMode == GameMode::None ? GameManager::CurrentMode() : gameMode;
}

// The mode is resolved first, so a call without a mode and one that names the current mode share
// the same copy.
std::string CopyKey(GameMode gameMode) {
    return EnumName(Resolve(gameMode)) + "CachedUser";
}

std::string TimeKey(GameMode gameMode) {
    return CopyKey(gameMode) + "TimeStamp";
}

void StoreCopy(GameMode gameMode, std::string text, int time) {
    PreferenceStore& preferences = Service<PreferenceStore>();
    preferences.SetString(CopyKey(gameMode), std::move(text));
    preferences.SetInt(TimeKey(gameMode), time);
    preferences.Save();
}

} // namespace

int UserManager::GetCachedUserDataTimeStamp(GameMode gameMode) const {
    return Service<PreferenceStore>().GetInt(TimeKey(gameMode));
}

void UserManager::SetCachedUserData(GameMode gameMode) {
    if (!EnvironmentManager::instance().developmentMode())
        return;
    if (const auto user = GetUser(gameMode))
        StoreCopy(gameMode, user->Serialize(), TimeManager::instance().GetServerTime());
}

void UserManager::ClearCachedUserData(GameMode gameMode) {
    StoreCopy(gameMode, "", 0);
}

std::shared_ptr<UserModel> UserManager::GetCachedUserData(GameMode gameMode) const {
    if (!EnvironmentManager::instance().developmentMode())
        return nullptr;
    return UserModel::Deserialize(Service<PreferenceStore>().GetString(CopyKey(gameMode)));
}

void UserManager::LoadCachedUserData(GameMode gameMode) {
    auto copy = GetCachedUserData(gameMode);
    // Outside development mode this is always the way out, with the live save untouched.
    if (!copy)
        return;
    if (Resolve(gameMode) == GameMode::Default)
        SetUser(std::move(copy));
    else
        UserEventManager::instance().OverrideCurrentEventUserModel(std::move(copy));
    const auto restart = [] {
        GameManager& game = GameManager::instance();
        game.StartRoutine(game.HardRestart(true));
    };
    // The copy must already be in place here, as this stores the live save. The restart is handed
    // over as a callback instead of being run directly.
    SessionManager::instance().SaveUserImmediately(restart, true);
}
