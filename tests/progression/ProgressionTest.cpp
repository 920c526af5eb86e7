/*
 * Sets up the small game that the progression tests play. The constructor writes a fixed set of
 * JSON configs, and SetLevels and SetTrophies write two of them again for tests that want others.
 * Start then launches on a save written for the test, so configs that a test changes have to be
 * set before Start or Relaunch. Defaults are kept as JSON text, and a test names just the members
 * that differ.
 */
#include "progression/ProgressionTest.h"

#include "framework/game/GameManager.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"

namespace {

// `members` is a bare list such as `"value": 5, "sortOrder": 1`, without braces; an empty one
// leaves `base` as it is. Merging goes one level deep: a nested object or list replaces the one in
// `base` whole.
Json Merged(const std::string& base, const std::string& members) {
    Json merged = Json::Parse(base);
    const Json changes = Json::Parse("{" + members + "}");
    for (const auto& [key, value] : changes.members())
        merged.Set(key, value);
    return merged;
}

} // namespace

ProgressionTest::ProgressionTest() {
    SetConfig("StatisticsConfig", R"({"dailyResetTime": "10:00:00"})");
    SetConfig("PrestigeConfig", R"({"resourceTarget": "Points", "resourcesToReset": ["Points"],
                                    "prestigeLevelConfigsFilename": "Test", "maxActiveQuests": 2})");
    SetConfig("TrophiesConfig", R"({"trophyConfigFilenames": ["Test"]})");
    SetConfig("WorkersConfig", R"({"workerFileNames": {"Test": false}, "levels": {"cardCosts": [1, 2, 4],
        "resourceCosts": {"Common": [0, 10, 20]}, "investmentProductionMultipliers": {"Common": [2, 4, 8]}}})");
    SetConfig("workers/Test", R"([{"name": "Bram", "rarity": "Common"}, {"name": "Tilly", "rarity": "Common"},
                                  {"name": "Corin", "rarity": "Rare"}])");
    // Two empty strings make two levels with the usual members; an empty list would make no level
    // at all.
    SetLevels({"", ""});
    SetTrophies({});
}

void ProgressionTest::SetLevels(const std::vector<std::string>& levels) {
    Json list = Json::Parse("[]");
    for (const std::string& members : levels)
        list.Add(Merged(R"({"boardPrefabName": "Gameboard_Default", "maxWorkerLevel": 2, "targetQuestCompletions": 2,
            "questDifficultyProgression": [0, 0], "investments": [{"name": "Market"}, {"name": "Storehouse"},
            {"name": "Sawmill", "automation": {"unlockCost": 100, "workerLevels": {"Bram": 2}}}, {"name": "Windmill"},
            {"name": "Empty"}]})",
                        members));
    SetConfig("prestige/Test", list.Dump());
}

void ProgressionTest::SetTrophies(const std::vector<std::string>& trophies) {
    Json list = Json::Parse("[]");
    for (const std::string& trophy : trophies)
        list.Add(Json::Parse(trophy));
    SetConfig("trophies/Test", list.Dump());
}

// Members that name "resources" or "counters" replace those defaults whole. With `"resources":
// {"Workers": 50}` the save no longer sets Points.
void ProgressionTest::Start(const std::string& members, const Action& beforeStart) {
    // The player has owned these before, so that buying them opens no dialog.
    const Json save = Merged(R"({"resources": {"Points": 0}, "counters": {"InvestmentUnlocks_Market": 1,
                                 "InvestmentUnlocks_Storehouse": 1, "InvestmentUnlocks_Sawmill": 1}})",
                             members);
    Launch([&] {
        StoredSave::Write(save.Dump());
        if (beforeStart)
            beforeStart();
    });
    PassTheSaleAnnouncement();
    // Warnings from the launch are dropped here, so a test that counts warnings sees its own
    // alone.
    log.TakeWarnings();
}

// The game is still ready when the restart is asked for, so waiting for readiness alone would end
// at once. A failed ASSERT leaves this method but not the test that called it.
void ProgressionTest::AwaitRestart() {
    ASSERT_TRUE(game().WaitUntil([] { return !GameManager::IsReady(); }));
    ASSERT_TRUE(game().WaitUntil([] { return GameManager::IsReady(); }));
    game().Wait(0.5);
}

std::string ProgressionTest::Quest(const std::string& name, const std::string& members) {
    Json quest = Merged(R"({"$type": "ResourceQuestTrophyConfig", "prestigeLevel": 1, "resource": "Workers", "value": 5,
        "action": {"$type": "ResourceQuestEarnAction"},
        "prestigeMilestoneRewardOverride": {"$type": "ResourceReward", "resourceName": "Premium", "amount": 1}})",
                        members);
    // Set after the merge, so `name` wins over a name in `members`.
    quest.Set("name", name);
    return quest.Dump();
}

// Dialogs are closed whether or not the claim is granted, including one that the test opened
// itself.
bool ProgressionTest::Claim(const std::string& name, int tier) {
    const bool granted = trophies().TryClaimTrophy(trophies().GetTrophyConfig(name), tier);
    ViewManager::instance().CloseAllDialogs();
    return granted;
}

double ProgressionTest::Amount(const std::string& resource) {
    return ResourceManager::instance().GetResourceAmount(resource);
}

void ProgressionTest::Give(const std::string& resource, double amount) {
    ResourceManager::instance().ModifyResourceAmount(resource, amount);
}

std::string ProgressionTest::TopDialog() {
    const BaseDialog* dialog = ViewManager::instance().activeDialog();
    return dialog ? dialog->className() : std::string();
}
