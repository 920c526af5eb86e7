/*
 * Builds a small town out of config text and brings its managers up by hand, so that tests can
 * compare exact amounts. The constructor writes the config; a test may replace parts of it before
 * it calls Start, which loads a save and initializes the managers in a fixed order. After that,
 * Away moves the server's clock, and the other helpers read or change resources, statistics and
 * the save.
 */
#include "TownTest.h"

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/Template.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "production/boosts/AbilityManager.h"
#include "production/boosts/TraitManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// Starts nothing by itself.
class StandInGameManager : public GameManager {
public:
    // Start calls this last, so the flag goes up only after each manager listed there has been
    // initialized.
    void BecomeReady() { m_initialized = true; }

private:
    void OnCreate() override { instance(); }
    void OnStart() override {}
};

// The text in `more` lands just before the ranks, so unless it is empty it has to end in a comma
// of its own, as those of First and Third do.
std::string Economy(int capacity, int speed, std::string_view more = {}) {
    return fmt::format(R"({{"cost": 10, "costCoefficient": 1.15, "capacity": {}, "capacityCoefficient": 1,
        "speed": {}, "speedCoefficient": 1, {} "ranks": [
            {{"requiredLevel": 1}},
            {{"requiredLevel": 25, "speedMultiplier": 2, "capacityMultiplier": 3, "droneCountAdditive": 1,
              "costCoefficientOverride": 1.2, "droneMoveTimeMultiplier": 0.5}},
            {{"requiredLevel": 50, "speedMultiplier": 5, "capacityAdditive": 7}}]}})",
                       capacity, speed, more);
}

} // namespace

TownTest::TownTest() {
    AddBuiltInAssets();
    AddFiles({{"views/Stage.json", R"({"anchor": "stretch", "Camera": {},
        "ViewManager": {"mainCamera": "#", "mainCanvas": "#", "portraitCanvasPrefab": "CanvasPortrait"}})"}});
    SetConfig("InvestmentsConfig", R"({
        "investmentTypes": {"Generator": "G", "Collector": "C", "Seller": "S", "Decorative": "C"},
        "investments": [
            {"name": "Shop", "type": "Seller"}, {"name": "Cart", "type": "Collector", "permanent": true},
            {"name": "Farm", "type": "Generator", "workers": ["Ann"]}, {"name": "Mine", "type": "Generator"},
            {"name": "Well", "type": "Generator"}, {"name": "Pond", "type": "Generator"},
            {"name": "Statue", "type": "Decorative"}]})");
    SetConfig("investment_types/G", R"({"droneMoveTime": 1, "templateFileNames": ["First", "Second", "Third"]})");
    SetConfig("investment_types/C", R"({"droneMoveTime": 1, "templateFileNames": ["Carry"]})");
    SetConfig("investment_types/S", R"({"droneMoveTime": 1, "templateFileNames": ["Sell"]})");
    // Capacity over speed is the time of work, and droneMoveTime adds 1 second. First: 20 / 20 + 1
    // = 2 seconds for 20, which is 10 a second. Second: 60 / 12 + 1 = 6 seconds for 60, again 10.
    // Third: 2 in 2 seconds, which is 1 a second.
    SetConfig("investment_templates/First", Economy(20, 20, R"("firstLevelFree": true,)"));
    SetConfig("investment_templates/Second", Economy(60, 12));
    SetConfig("investment_templates/Third", Economy(2, 2, R"("resource": "Water",)"));
    SetConfig("investment_templates/Carry", Economy(20, 10));
    // 6 / 6 + 1 = 2 seconds for 6, so the Shop sells 3 a second. That is less than the Farm makes
    // or the Cart brings from the nearest plot, so the Shop sets the limit: 100 seconds away earn
    // 300.
    SetConfig("investment_templates/Sell", Economy(6, 6));
    SetConfig("ResourcesConfig", R"({"resources": [{"name": "Points"}, {"name": "Premium"}, {"name": "Water"}]})");
    // In seconds: WelcomeBackTest gets no greeting after an absence of 99 and one after 100.
    SetConfig("IdleConfig", R"({"offlineDialogCooldown": 100})");
    SetConfig("AbilitiesConfig", "{}");
    SetConfig("TutorialsConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite"}]})");
    SetConfig("PrestigeConfig", R"({"prestigeLevelConfigsFilename": "Levels"})");
    SetConfig("WorkersConfig", R"({"workerFileNames": {"Folk": false}, "levels": {"cardCosts": [1, 2],
        "resourceCosts": {"Common": [0, 0]}, "investmentProductionMultipliers": {"Common": [2, 4]}}})");
    SetConfig("workers/Folk", R"([{"name": "Ann", "rarity": "Common"}])");
    SetBoard({"Shop", "Cart", "Farm", "Mine"});
}

void TownTest::SetConfig(const std::string& name, std::string json) {
    AddFiles({{"data/config/" + name + ".json", std::move(json)}});
}

void TownTest::SetBoard(const std::vector<std::string>& names) {
    std::string entries;
    for (const std::string& name : names)
        entries +=
            fmt::format(R"({}{{"name": "{}", "automation": {{"unlockCost": 2500, "workerLevels": {{"Ann": 2}}}}}})",
                        entries.empty() ? "" : ",", name);
    SetConfig("prestige/Levels", R"([{"name": "One", "maxWorkerLevel": 2, "investments": [)" + entries + "]}]");
}

void TownTest::Start(const std::string& save, bool withServerTime) {
    auto& game = Node::Create("Game").AddComponent<StandInGameManager>();
    UserManager::instance().SetUser(JsonUtil::DeserializeObject<UserModel>(save));
    // Set before the managers are initialized, so that a save whose lastIdle is START_TIME begins
    // with no absence.
    if (withServerTime)
        TimeManager::instance().SetServerTime(START_TIME);

    Finish(LocalizationManager::instance().Initialize());
    Finish(SpriteManager::instance().Initialize());
    Finish(PrefabManager::instance().Initialize());
    Template::Find("Stage").Instantiate();
    Finish(ViewManager::instance().PreInitialize());
    ViewManager::instance().HideLoadingPanel();
    // The comma folds run left to right, one after the other: each manager is through
    // PreInitialize before the first one begins Initialize. Within both rounds the order is that
    // of the argument list, so moving a manager there changes what is ready before it.
    [&](auto&... managers) {
        (Finish(managers.PreInitialize()), ...);
        (Finish(managers.Initialize()), ...);
    }(UserManager::instance(), StatisticManager::instance(), TraitManager::instance(), ResourceManager::instance(),
      PrestigeManager::instance(), investments(), WorkerManager::instance(), AbilityManager::instance(),
      TutorialManager::instance(), idle());
    game.BecomeReady();
}

// Both parameters are raw JSON members without a leading comma, which is added here when they are
// not empty.
std::string TownTest::AutomatedSave(const std::string& investments, const std::string& members) {
    return fmt::format(R"({{"timers": {{"lastIdle": {}}}, "investments": {{"Shop": {{"level": 1, "automated": true}},
        "Cart": {{"level": 1, "automated": true}}, "Farm": {{"level": 1, "automated": true}} {} {}}} {} {}}})",
                       START_TIME, investments.empty() ? "" : ",", investments, members.empty() ? "" : ",", members);
}

// The clock jumps between Pause and Unpause, so the seconds count as absence and not as play. Step
// then runs the frame that credits them, and a test can check amounts right after the call.
void TownTest::Away(int seconds) {
    idle().Pause();
    TimeManager::instance().SetServerTime(TimeManager::instance().GetServerTime() + seconds);
    idle().Unpause();
    Step();
}

double TownTest::Amount(const std::string& resource) {
    return ResourceManager::instance().GetResourceAmount(resource);
}

void TownTest::Give(double amount, const std::string& resource) {
    ResourceManager::instance().ModifyResourceAmount(resource, amount);
}

double TownTest::Statistic(const std::string& name) {
    return StatisticManager::instance().GetStatisticCareerValue(name);
}

std::string TownTest::Save() {
    return JsonUtil::SerializeObject(*UserManager::instance().GetUser());
}
