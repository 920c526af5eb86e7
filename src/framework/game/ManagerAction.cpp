/*
 * Builds the ordered lists of steps that start-up, soft restarts and mode switches run. Groups of
 * short names are expanded into full actions in the order written, and `GameManager` awaits each
 * step before it begins the next. Moving a name therefore changes which managers are ready when
 * its step runs. Names are looked up only at run time, where an unknown one gives a warning and is
 * passed over.
 */
#include "framework/game/ManagerAction.h"

namespace {

using enum ManagerMethodName;
using Names = std::vector<std::string>;

/// Writes a list down group by group. A name is a class name without "Manager"; a "*" after it marks a timed step.
class Steps {
public:
    Steps& Run(ManagerMethodName method, const Names& names, bool argument = false) {
        for (const std::string& name : names) {
            const bool timed = name.ends_with('*');
            // `timed` counts as 1 in the subtraction, which cuts off the star: "Session*" becomes
            // "SessionManager" and is timed, while "Asset" becomes "AssetManager" and is not.
            m_list.push_back({name.substr(0, name.size() - timed) + "Manager", method, argument, timed});
        }
        return *this;
    }
    // Both run `Reset` and differ in the argument alone. The lists below place this group before
    // `Rebuild`, so a manager named in both is reset twice, and the first passes are all over
    // before any rebuild starts.
    Steps& ReloadConfigs(const Names& names) { return Run(Reset, names, false); }
    Steps& Rebuild(const Names& names) { return Run(Reset, names, true); }

    // Copies the list out, so the result does not depend on the temporary builder, which is gone
    // when the return statement ends.
    operator ManagerActions::List() const { return m_list; }

private:
    ManagerActions::List m_list;
};

} // namespace

// clang-format off

ManagerActions::List ManagerActions::BeforeLoadingPanel() {
    // Localization has to be in this list or the next, because the reminders scheduled after them
    // take their texts from it.
    return Steps()
        .Run(Initialize, {"Localization", "Sprite", "Prefab"})
        .Run(PreInitialize, {"AssetBundle", "Asset", "Audio"});
}

ManagerActions::List ManagerActions::BeforeSession() {
    return Steps().Run(PreInitialize, {"Performance", "Notification"});
}

ManagerActions::List ManagerActions::MainStartUp() {
    // Session, experiments and live events are fully initialized before the gameplay managers are
    // touched. Those then all run `PreInitialize` before the first of them runs `Initialize`, so
    // one may rely on the preparation of another. The views come last.
    return Steps()
        .Run(PreInitialize, {"Session"}).Run(Initialize, {"Session*"})
        .Run(PreInitialize, {"Experiment"}).Run(Initialize, {"Experiment*", "AssetBundle*", "Asset"})
        .Run(PreInitialize, {"UserEvent"}).Run(Initialize, {"UserEvent"})
        .Run(PreInitialize, {"User", "Statistic", "Leaderboard", "AdPlatform", "RewardVideo", "OfferWall",
                             "AdHocReward", "Trait", "Resource", "Prestige", "Investment", "Worker", "Ability",
                             "Tutorial", "Trophy", "Item", "IAP", "Subscription", "Shop", "Crafting", "Loot",
                             "GachaBox", "ProgressionLeaderboard", "Idle", "Ratings"})
        .Run(Initialize, {"User*", "Statistic", "Leaderboard", "AdPlatform", "RewardVideo", "OfferWall",
                          "AdHocReward", "Trait", "Resource", "Prestige", "Investment", "Worker", "Ability",
                          "Tutorial", "Trophy", "Item", "IAP*", "Subscription", "Shop", "Crafting", "Loot",
                          "GachaBox", "ProgressionLeaderboard", "Idle"})
        .Run(Initialize, {"GameNews", "GameHelp", "Inbox", "News", "ParticleSystem", "Audio", "TownHappenings",
                          "Expedition", "Homebase", "GameboardPopup", "AdTracking", "View*"});
}

ManagerActions::List ManagerActions::SoftRestart(bool resetSession) {
    // An empty group adds no step, so the list has 27 steps without the session and 28 with it.
    return Steps()
        .Run(Reset, resetSession ? Names{"Session"} : Names{})
        .ReloadConfigs({"Trait", "Investment"})
        .Run(Reset, {"Log"})
        .Rebuild({"UserEvent", "User", "Leaderboard", "RewardVideo", "OfferWall", "AdHocReward", "Trait", "Resource",
                  "Prestige", "Investment", "Worker", "Ability", "Tutorial", "Trophy", "Subscription", "Item", "Shop",
                  "Crafting", "Loot", "GachaBox", "ProgressionLeaderboard", "Idle", "View", "TownHappenings"});
}

ManagerActions::List ManagerActions::AfterModeSwitch() {
    // Unlike in a soft restart, the session is prepared and initialized again rather than reset,
    // ahead of the gameplay managers. The event pass is reset after the first pass over them and
    // before the rebuild, which ends with the views.
    return Steps()
        .Run(PreInitialize, {"Session", "Tutorial"})
        .Run(Initialize, {"Session*", "EventPass"})
        .ReloadConfigs({"Leaderboard", "RewardVideo", "AdHocReward", "Trait", "Resource", "Prestige", "Investment",
                        "Worker", "Ability", "Trophy", "Subscription", "Item", "Shop", "Crafting", "Loot", "GachaBox",
                        "ProgressionLeaderboard"})
        .Run(Reset, {"Log", "EventPass"})
        .Rebuild({"UserEvent", "User", "Leaderboard", "RewardVideo", "AdHocReward", "Trait", "Resource", "Prestige",
                  "Investment", "Worker", "Ability", "Tutorial", "Trophy", "Subscription", "Item", "Shop", "Crafting",
                  "Loot", "GachaBox", "ProgressionLeaderboard", "Idle", "View"});
}

// clang-format on
