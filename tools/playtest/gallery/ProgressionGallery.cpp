// Workers, prestige, trophies and quests.
#include "content/text/LocalizationManager.h"
#include "gameboard/GameboardPanel.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "gameboard/dialogs/WorkerUpgradeDialog.h"
#include "gameboard/hud/TopHUDPanel.h"
#include "playtest/gallery/Gallery.h"
#include "production/investments/InvestmentManager.h"
#include "progression/objectives/StatisticObjective.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "progression/prestige/views/PrestigeTransitionDialog.h"
#include "progression/prestige/views/SoftWallInfoDialog.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "progression/trophies/views/TrophiesDialog.h"
#include "progression/trophies/views/TrophyTierCell.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerScreen.h"
#include "progression/workers/views/WorkerUnlockDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

/// The town's level as loaded, which the pictures stage.
PrestigeLevelConfig& StagedLevel() {
    // The reference leads into the config that the manager holds, not to a copy: a cap written
    // through it stays for the entries that run later, so an entry that depends on the cap sets it
    // first.
    const PrestigeManager& prestige = PrestigeManager::instance();
    // Levels count from 1 and the list from 0, so a total level of 1 reads entry 0. The checked
    // access throws for a level outside the list instead of reading past it.
    return *prestige.GetPrestigeLevelConfigs().at(prestige.GetTotalPrestigeLevel() - 1);
}

// Raises the cap before it sets the level, then returns the worker's config, so that a caller can
// pass the hired worker straight to a dialog. The level and the cards are set outright, not added
// to what the town holds.
std::shared_ptr<const WorkerConfig> Hire(const std::string& name, int level, int cards) {
    // The first town has no room for levels, and every card would only say "MAX".
    int& levelCap = StagedLevel().maxWorkerLevel;
    // Only ever raises the cap: 1 becomes 2, while 5 stays 5.
    levelCap = std::max(levelCap, 2);
    WorkerManager& workers = WorkerManager::instance();
    workers.SetWorkerLevel(name, level);
    workers.SetWorkerCards(name, cards);
    return workers.GetWorkerConfig(name);
}

void DismissWorkers(Playtest&) {
    // Passes the whole list of worker configs, so that one undo serves every entry here that
    // hires, whatever names it used.
    WorkerManager::instance().RemoveWorkers(WorkerManager::instance().workerConfigs());
}

// Expects at least one trophy of the type; with none, the checked access throws.
std::shared_ptr<ITrophyConfig> FirstOfType(const std::string& trophyType) {
    return TrophyManager::instance().GetTrophyConfigsByType(trophyType).at(0);
}

// Moves the quest's achieved tier and the statistic behind its goal together, so that the cell's
// state and its progress agree, then tells the listeners. The same steps with false bring both
// back to zero.
std::shared_ptr<ITrophyConfig> SetFirstQuestDone(bool done) {
    TrophyManager& trophies = TrophyManager::instance();
    // One that the board shows already: a quest of another town would be a cell too many.
    const auto* shown = GameboardPanel::GetTopHud()->node().GetComponentInChildren<TrophyCellLayout>();
    // The top panel must already be on the board with at least one cell, as neither the layout nor
    // its first cell is checked before use.
    const auto quest = trophies.GetTrophyConfig(shown->GetCell(0)->GetId());
    trophies.SetAchievedTier(quest->GetName(), TrophyType::QUEST, done ? 1 : 0);
    // Only a goal that counts a statistic has a number to fill in. With a goal value of 50, done
    // writes 50 and not done writes 0; for a goal of another kind the cast gives null and only the
    // tier changes.
    if (const auto goal =
            std::dynamic_pointer_cast<StatisticObjective>(trophies.GetTrophyObjective(quest->GetName(), 1)))
        StatisticManager::instance().SetStatisticValue(goal->type, goal->name, goal->context, done ? goal->value : 0);
    // Raised after both writes, so that whoever listens reads the finished state and not a reached
    // tier with old progress.
    TrophyManager::trophiesUpdatedEvent(TrophyType::QUEST);
    return quest;
}

// Finds the quest again through the first cell of the board, so that cell must still show the
// quest that was marked done.
void ReopenFirstQuest(Playtest&) {
    SetFirstQuestDone(false);
}

const GalleryEntry WORKER_SCREEN(
    "WorkerScreen",
    [](Playtest&) {
        // Level 2 fits because Hire lifts the cap to at least 2 first.
        Hire("Bram", 2, 3);
        Hire("Mei", 1, 1);
        Hire("Corin", 1, 5);
        Hire("Eglantine", 1, 1);
        // Cleared before the one name is added, so that Eglantine alone counts as unseen, whatever
        // the hiring above marked.
        WorkerManager::instance().ClearUnseenWorkers();
        WorkerManager::instance().AddUnseenWorker("Eglantine");
        ViewManager::instance().LoadScreen<WorkerScreen>();
    },
    DismissWorkers);

const GalleryEntry WORKER_INFO(
    "WorkerInfoDialog", [](Playtest&) { DialogHelper::DisplayWorkerInfoDialog(Hire("Orrin", 1, 1)); }, DismissWorkers);

const GalleryEntry WORKER_UNOWNED("WorkerInfoDialog_Unowned", [](Playtest&) {
    // Takes the config without going through Hire, so the picture gives the town nothing and needs
    // no undo.
    DialogHelper::DisplayWorkerInfoDialog(WorkerManager::instance().GetWorkerConfig("Clover"));
});

const GalleryEntry WORKER_UNLOCK(
    "WorkerUnlockDialog", [](Playtest&) { DialogHelper::DisplayWorkerUnlockDialog(Hire("Hazel", 1, 1)); },
    DismissWorkers);

// As a new player meets a worker in the first towns, whose cap leaves no room for a second level.
const GalleryEntry WORKER_AT_CAP(
    "WorkerUnlockDialog_AtTheCap",
    [](Playtest&) {
        // Written directly and not through Hire, which would lift the cap to 2 and spoil the
        // picture. It also lowers a cap that an earlier entry raised.
        StagedLevel().maxWorkerLevel = 1;
        WorkerManager::instance().SetWorkerLevel("Bram", 1);
        DialogHelper::DisplayWorkerUnlockDialog(WorkerManager::instance().GetWorkerConfig("Bram"));
    },
    DismissWorkers);

const GalleryEntry WORKER_UPGRADE(
    "WorkerUpgradeDialog",
    [](Playtest& game) {
        // Bought only while still locked, so that running the entry again does not pay for it
        // twice.
        if (!InvestmentManager::instance().IsInvestmentUnlocked("Sawmill"))
            InvestmentManager::instance().PurchaseInvestment("Sawmill", 1);
        game.Wait(3);
        // Clears what opened during the wait, so that the upgrade dialog does not share the screen
        // with it.
        ViewManager::instance().CloseAllDialogs();
        // Level 2 with no cards shows the worker with none left over toward the next level.
        DialogHelper::DisplayWorkerUpgradeDialog(Hire("Bram", 2, 0));
    },
    DismissWorkers);

const GalleryEntry PRESTIGE_CONFIRM("PrestigeConfirmDialog", [](Playtest&) {
    const auto options = std::make_shared<ConfirmDialog::Options>();
    options->acceptButtonText = LocalizationManager::instance().GetText("ConfirmButton_Prestige");
    DialogHelper::DisplayPrestigeConfirmDialog(options);
});

const GalleryEntry PRESTIGE_TRANSITION("PrestigeTransitionDialog",
                                       [](Playtest&) { DialogHelper::DisplayPrestigeTransitionDialog(1); });

const GalleryEntry SOFT_WALL("SoftWallInfoDialog", [](Playtest&) { DialogHelper::DisplaySoftWallInfoDialog(); });

const GalleryEntry TROPHIES("TrophiesDialog",
                            [](Playtest&) { DialogHelper::Display<TrophiesDialog>(false, TrophyType::TROPHY); });

const GalleryEntry MILESTONES("TrophiesDialog_Tiers", [](Playtest&) {
    // The tier cells belong in the dialogs of a live event; any list can hold them for a picture. None is drawn as
    // every milestone reached, which the list's "0 won" and the first tier's progress would contradict.
    const Ref<TrophyCellLayout> list =
        DialogHelper::Display<TrophiesDialog>(false, TrophyType::TROPHY)->trophiesPanel->trophyCellLayout;
    // The list opens with the trophies' own cells; they go first so that the three tiers stand
    // alone.
    list->ClearCells();
    for (int tier = 1; tier <= 3; ++tier) {
        const auto data = std::make_shared<TrophyTierCellData>();
        // One trophy fills both fields, so the three cells differ by their tier alone.
        data->trophyConfig = data->trophyEventPassConfig = FirstOfType(TrophyType::TROPHY);
        data->tier = tier;
        Template::Find("TrophyTierCell").Instantiate<TrophyTierCell>(list->layoutGroup)->Populate(data);
    }
});

const GalleryEntry QUEST_CELLS("QuestCells", [](Playtest&) { SetFirstQuestDone(true); }, ReopenFirstQuest);

// The quest is marked done while the arguments are worked out, so it is already complete when the
// dialog opens.
const GalleryEntry QUEST_COMPLETE(
    "QuestCompleteDialog",
    [](Playtest&) { DialogHelper::Display<QuestCompleteDialog>(false, SetFirstQuestDone(true), 1); }, ReopenFirstQuest);

} // namespace
