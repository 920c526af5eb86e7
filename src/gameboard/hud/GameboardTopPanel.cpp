/*
 * Fills the bar over the board and keeps it current. Populate stores the options and the tracked
 * resource's name, sets up each area for the current level and then runs the refreshes. Afterwards
 * the listeners made in OnCreate call RefreshPoints or RefreshQuests, and both of these end in
 * RefreshPrestigeUI, which chooses between the ready plate and the level's progress. A panel can
 * be populated more than once, so what must happen a single time, such as listening, belongs in
 * OnCreate.
 */
#include "gameboard/hud/GameboardTopPanel.h"

#include <cstdint>

#include "content/assets/PrefabManager.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/crafting/CraftingManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "production/investments/AutomationSource.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/TrophyCell.h"
#include "progression/workers/WorkerManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"
#include "ui/hud/HUDResourcePanel.h"
#include "ui/menus/MoreScreen.h"
#include "ui/progress/MilestoneProgressionMarkCell.h"
#include "ui/progress/ProgressBarBehaviour.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

// Fields and click handlers are listed by name, so a member renamed in the header has to be
// renamed here too.
DESCRIBE(GameboardTopPanel, BaseBehaviour, trackedResourceContainer, premiumResourceContainer,
         secondaryResourceContainer, settingsButton, levelUpAnimator, beam, questHUDContainer, questHUDFrame,
         questHUDFrameDressingContainer, questTrophyCellLayout, prestigeInfoContainer, seasonNumberText,
         achievedQuestsProgressBar, claimedQuestsProgressBar, questProgressFrame, prestigeButton, prestigeInfoText,
         prestigeProgressMarker, prestigeMilestoneMarksPanel, prestigeTutorialPointerTarget, seasonPlaqueImage,
         seasonIconContainer, seasonIcon, townIcon, nextSeasonIconContainer, nextSeasonIcon, nextTownIcon,
         nextSeasonAnimator, cycleTimerText, cycleIcon, cycleWordsButton, softWallInfoButton, leaderboardButton,
         softWallStatsContainer, productionBonusText, softWallResourceContainer, softWallHUDBackground,
         eventCraftingButton, userEventButtonPanel, userEventLeaderboardButton, gameboardPopup, eventPassGolemPerkIcon,
         golemPerkStack, OnSettingsClicked, OnCycleClick, OnPrestigeLevelUpClick, DisplaySoftWallInfoDialog,
         DisplayLeaderboardDialog, OnGolemsIconClick, OnEventCraftingButton, OnTownClick);

namespace {

constexpr int SECONDS_PER_HOUR = 3600;

// The sprite helpers below go through here, so the same key can give other art in another game
// mode.
Sprite SpriteOfMode(std::string_view prefix, const std::string& key) {
    return SpriteManager::instance().LoadPrefixedSpriteForCurrentGameMode(prefix, key);
}

// The key is the terrain's number, so levels on the same terrain share an icon: terrain 3 asks for
// key "3".
Sprite SeasonIconOf(int terrain) {
    return SpriteOfMode("HUDSeason_", std::to_string(terrain));
}

// A live event's stages are not the main road's towns: an event that has an icon of its own for a stage shows that.
Sprite TownIconOf(int level) {
    return SpriteOfMode("DistrictIcon_", std::to_string(level));
}

// An empty name gives an empty template. OnCreate tests for that and then leaves the panel as its
// prefab made it.
Template TemplateOfMode(const std::string& key) {
    PrefabManager& prefabs = PrefabManager::instance();
    const std::string name = prefabs.GetPrefabNameForCurrentGameMode(key, true);
    return name.empty() ? Template() : prefabs.GetPrefab(name, true);
}

// Empty names and names without a config are passed over and take no place under the limit. With a
// limit of 3 the names a, "", b, c, d give a, b and c.
TrophyConfigs GetQuestsToShow() {
    const TrophyManager& trophies = TrophyManager::instance();
    const int limit = trophies.GetQuestCellLimit();
    TrophyConfigs quests;
    for (const std::string& name : PrestigeManager::instance().GetCurrentlyDisplayedQuests()) {
        // Tested before a quest is added, so a limit of 0 gives an empty list.
        if (std::ssize(quests) >= limit)
            break;
        if (auto quest = name.empty() ? nullptr : trophies.GetTrophyConfig(name))
            quests.push_back(std::move(quest));
    }
    return quests;
}

// Readiness comes first, so a level with cycles shows the ready text too once the player may
// prestige. A level that is neither ready nor has cycles gets an empty line.
std::string GetPrestigeInfo(bool ready) {
    const PrestigeManager& prestige = PrestigeManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    if (ready)
        return texts.GetText(prestige.IsLastLevel() ? "PrestigeLastLevelComplete" : "PrestigeReadyToLevelUp");
    if (!prestige.ActiveLevelHasCycles())
        return "";
    // Once the season has run out its clock is empty, so the line says so in place of leading up to it.
    return texts.GetText(prestige.GetCurrentCycleTimeRemaining() > 0 ? "PrestigeSoftWall" : "PrestigeSoftWallOver");
}

} // namespace

// The bars call this as their textFormatter. A maximum of 0 or less gives no text and so avoids
// the division; 3 out of 8 gives 37.5 before the rounding and the percent sign.
std::string GameboardTopPanel::FormatProgressBarText(const BaseProgressBarBehaviour& bar) {
    if (bar.maxValue() <= 0)
        return "";
    return StringUtil::AppendPercent(StringUtil::FormatFixed(bar.currentValue() / bar.maxValue() * 100, 2, 2));
}

// From 3600 seconds up the time is put in words by the localization; 3599 down to 1 is shown as a
// clock; 0 and below give an empty text, at the same point where GetPrestigeInfo changes its
// words.
std::string GameboardTopPanel::FormatCycleTime(int secondsLeft) {
    if (secondsLeft >= SECONDS_PER_HOUR)
        return LocalizationManager::instance().FormatTime(secondsLeft, 2);
    return secondsLeft > 0 ? TimeUtil::FormatClockRemaining(secondsLeft) : "";
}

// Listeners are made here and not in Populate, which TopHUDPanel::Reload calls again on the same
// panel: there each reload would add another set.
void GameboardTopPanel::OnCreate() {
    Listen(ResourceManager::resourceAmountModifiedEvent, &GameboardTopPanel::OnResourceModified);
    // The reset writes the amounts without a word of each: the counters read them again.
    Listen(PrestigeManager::townResetEvent, [this] { RefreshPoints(); });
    Listen(TrophyManager::trophiesUpdatedEvent, [this](const std::string& type) {
        if (type == TrophyType::QUEST)
            RefreshQuests();
    });
    // A claim forces the cells to be built anew, even where the quests' ids and their number have
    // stayed the same.
    Listen(TrophyManager::trophyTierClaimedEvent, [this](const std::string&, const std::string& type, int) {
        if (type == TrophyType::QUEST)
            RefreshQuests(true);
    });
    Listen(WorkerManager::OnUpgradeUnlockFlowFinishEvent, &GameboardTopPanel::OnWorkerFlowFinished);
    // Each loaded screen decides afresh: MoreScreen hides the button, another screen shows it, and
    // the unloading of the active screen brings it back.
    Listen(ViewManager::screenLoadedEvent,
           [this](BaseScreen& screen) { SetActive(settingsButton, !dynamic_cast<MoreScreen*>(&screen)); });
    Listen(ViewManager::activeScreenUnloadedEvent, [this] { SetActive(settingsButton, true); });
    // A pass bought on the board shows its golems there at once.
    Listen(AutomationSource::lendingEvent, [this] {
        // The icon depends on whether there is a lender as well as on the golem count, so it is
        // refreshed here directly and does not wait for the count to change.
        m_golems.Follow([this] { RefreshPerkGolemIcon(); });
        RefreshPerkGolemIcon();
    });

    // A mode without a quest cell of its own keeps the one already set on the layout.
    if (const Template cell = TemplateOfMode("QuestCell"); cell && questTrophyCellLayout)
        questTrophyCellLayout->cellPrefab = cell;
    // Added once for the panel's life. In Populate each reload would hang another copy in the
    // container.
    if (const Template dressing = TemplateOfMode("QuestHUDFrameDressing"); dressing && questHUDFrameDressingContainer)
        dressing.Instantiate(questHUDFrameDressingContainer);
}

// The throttle lets one pass through per interval, which is enough for a clock that counts whole
// seconds.
void GameboardTopPanel::OnUpdate() {
    if (!m_refresh.Every(UPDATE_INTERVAL))
        return;
    RefreshCycleTimer();
    RefreshCraftButton();
}

// The options and the tracked name are stored first, because the areas and OnResourceModified read
// them. The refreshes come last, because they correct what the areas set: a level that is ready,
// for example, has its milestone marks brought down to one.
void GameboardTopPanel::Populate(const GameboardPanel::Options& options) {
    m_options = options;
    m_resourceTrackedName = PrestigeManager::instance().GetTrackedResourceName();
    PopulateCounters();
    PopulateQuestArea();
    PopulatePrestigeArea();
    PopulateCycleArea();
    PopulateFeatures();

    RefreshCycleTimer();
    RefreshPoints();
    RefreshQuests();
    RefreshPerkGolemIcon();
}

void GameboardTopPanel::PopulateCounters() {
    if (trackedResourceContainer)
        trackedResourceContainer->Populate(m_resourceTrackedName,
                                           PrestigeManager::instance().GetTrackedResourceShopCategoryName());
    if (premiumResourceContainer)
        premiumResourceContainer->Populate(ResourceName::PREMIUM, "Premium");
    // Without a shop category there is no secondary counter: it is hidden and left unpopulated.
    // RefreshPoints in turn passes over a counter whose resourceName is empty.
    if (m_options.secondaryResourceShopCategory.empty())
        SetActive(secondaryResourceContainer, false);
    else if (secondaryResourceContainer)
        secondaryResourceContainer->Populate(m_options.secondaryResourceName, m_options.secondaryResourceShopCategory);
}

// The option governs only what is seen. RefreshQuests still fills the cells of a hidden layout.
void GameboardTopPanel::PopulateQuestArea() {
    SetSprite(questHUDFrame, SpriteOfMode("HUDElement_", "QuestHUDFrame"));
    SetActive(questHUDFrame, m_options.showQuestButtons);
    SetActive(questHUDFrameDressingContainer, m_options.showQuestButtons);
    SetActive(questTrophyCellLayout, m_options.showQuestButtons);
}

void GameboardTopPanel::PopulatePrestigeArea() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    const int level = prestige.GetTotalPrestigeLevel();
    const int target = prestige.GetActivePrestigeLevelQuestCompletionTarget();

    SetText(seasonNumberText, std::to_string(level));
    // The number gives way to the cycle's clock, which PopulateCycleArea shows on the opposite
    // condition.
    SetActive(seasonNumberText, !prestige.ActiveLevelHasCycles());
    for (ProgressBarBehaviour* bar : {achievedQuestsProgressBar.get(), claimedQuestsProgressBar.get()})
        if (bar) {
            // Both bars start at the completed count without a tween. RefreshQuests then moves the
            // achieved bar on to its own count.
            bar->textFormatter = FormatProgressBarText;
            bar->SetMinValue(0);
            bar->SetMaxValue(target);
            bar->SetCurrentValue(prestige.GetQuestsCompleted());
        }
    SetSprite(questProgressFrame, SpriteOfMode("HUDElement_", "QuestProgressFrame"));
    // A level with cycles gets a single mark. A negative target is taken as 0, which leaves the
    // bar without marks.
    SetMilestoneMarkCount(prestige.ActiveLevelHasCycles() ? 1 : std::max(target, 0));

    SetActive(seasonIconContainer, false);
    SetSprite(seasonIcon, SeasonIconOf(prestige.GetCurrentTerrain()));
    SetSprite(townIcon, TownIconOf(level));
    SetSprite(nextSeasonIcon, SeasonIconOf(prestige.GetLevelTerrain(level + 1)));
    SetSprite(nextTownIcon, TownIconOf(level + 1));
    // No level follows the last one, so its ready plate leads to no next town or season.
    SetActive(nextSeasonIcon, !prestige.IsLastLevel());
    SetActive(nextTownIcon, !prestige.IsLastLevel());
    // There may be no active level config; the plaque then keeps the sprite it has.
    if (const auto& config = prestige.activeLevelConfig())
        SetSprite(seasonPlaqueImage, config->GetPlaqueSprite());
}

// Each part is switched both on and off here, since the same panel may go from a level with cycles
// to one without.
void GameboardTopPanel::PopulateCycleArea() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    const bool cycles = prestige.ActiveLevelHasCycles();
    SetActive(cycleTimerText, cycles);
    SetActive(cycleIcon, cycles);
    // Elsewhere the words belong to the prestige plate, and a tap on them is one on it.
    SetComponentEnabled(cycleWordsButton, cycles);
    SetActive(softWallInfoButton, cycles);
    // The leaderboard has a lock of its own, so cycles alone do not bring up its button.
    SetActive(leaderboardButton, cycles && ProgressionLeaderboardManager::instance().IsEnabledAndUnlocked(), true);
    SetActive(softWallHUDBackground, cycles);
    if (!cycles)
        return;
    if (const auto cycle = prestige.GetCurrentCycleConfig())
        SetSprite(cycleIcon, cycle->GetIcon());
    // Only the icon is set here. The amount comes from RefreshPoints and the visibility from
    // ShowSoftWallStats.
    if (softWallResourceContainer)
        softWallResourceContainer->SetIconSprite(SpriteManager::instance().GetResourceIcon(SOFT_WALL_RESOURCE));
}

// The event leaderboard's button goes by the game mode, while the other two places go by the
// options given to Populate.
void GameboardTopPanel::PopulateFeatures() {
    const auto& leaderboard = ProgressionLeaderboardManager::instance();
    const bool inEvent = GameManager::CurrentMode() == GameMode::UserEvent;
    SetActive(userEventButtonPanel, m_options.showUserEventButtons, true);
    SetActive(userEventLeaderboardButton, inEvent && leaderboard.IsEnabledAndUnlocked(), true);
    SetActive(gameboardPopup, m_options.showGameboardPopup, true);
    m_golems.Follow([this] { RefreshPerkGolemIcon(); });
}

// The claimed bar moves to the completed count and the achieved bar to the achieved count, so the
// two can stand apart. The prestige area follows, since its marker depends on the completed count.
void GameboardTopPanel::RefreshQuests(bool forceRepopulate) {
    const PrestigeManager& prestige = PrestigeManager::instance();
    if (questTrophyCellLayout)
        RefreshQuestCells(forceRepopulate);
    if (claimedQuestsProgressBar)
        claimedQuestsProgressBar->SetTweenValue(prestige.GetQuestsCompleted());
    if (achievedQuestsProgressBar)
        achievedQuestsProgressBar->SetTweenValue(prestige.GetQuestsAchieved());
    RefreshPrestigeUI();
}

// Needs questTrophyCellLayout, which RefreshQuests checks before the call.
void GameboardTopPanel::RefreshQuestCells(bool forceRepopulate) {
    // Only a quest that gets a cell counts as new: one beyond the limit would be new at every refresh.
    const TrophyConfigs quests = GetQuestsToShow();
    // This must run before PopulateCells: afterwards each shown quest has a cell, and none would
    // be reported as having appeared.
    for (const auto& quest : quests)
        if (!questTrophyCellLayout->GetCell(quest->GetId())) {
            Vazorodo::AnalyticsHelper::TrackQuestEvent("TaskAppears", quest->GetName());
            forceRepopulate = true;
        }

    // A quest that was replaced is caught above as a new one, and a quest that only went away is
    // caught by the count: with cells A, B, C and quests A, B nothing is new, but 2 differs from
    // 3. Otherwise the cells are kept and refreshed in place.
    if (forceRepopulate || std::ssize(quests) != questTrophyCellLayout->GetCellCount())
        questTrophyCellLayout->PopulateCells(quests);
    else
        questTrophyCellLayout->RefreshCells();
    // With no quests the layout's own image is switched off, so that no empty background stays
    // behind.
    SetComponentEnabled(questTrophyCellLayout->node().GetComponent<Image>(), !quests.empty(), true);
}

// The options can withhold prestige on a board even when the manager would allow it.
bool GameboardTopPanel::IsReadyToPrestige() const {
    return m_options.allowPrestigeButton && PrestigeManager::instance().CanPrestige();
}

void GameboardTopPanel::RefreshPrestigeUI() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    const bool ready = IsReadyToPrestige();
    SetComponentEnabled(prestigeButton, ready);
    SetActive(nextSeasonIconContainer, ready);
    SetText(prestigeInfoText, GetPrestigeInfo(ready));
    ShowSoftWallStats();
    // A ready level shows one mark in place of its steps, until PopulatePrestigeArea sets the
    // count for a level again.
    if (ready)
        SetMilestoneMarkCount(1);
    // Comes after the count, so that marks just made are refreshed as well.
    if (prestigeMilestoneMarksPanel)
        prestigeMilestoneMarksPanel->RefreshCells();
    // The marker shows progress on the way, so it needs at least one completed quest, and it is
    // off on a ready plate and on levels with cycles.
    SetActive(prestigeProgressMarker, !ready && !prestige.ActiveLevelHasCycles() && prestige.GetQuestsCompleted() > 0);
}

void GameboardTopPanel::ShowSoftWallStats() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    const float bonus = prestige.GetProductionBonus();
    const double tokens = ResourceManager::instance().GetResourceAmount(SOFT_WALL_RESOURCE);
    SetText(productionBonusText, StringUtil::FormatFloat(bonus) + "x");
    // Each line once there is something of it: the seasons' bonus once one has been earned, the tokens once held. A
    // panel of "0x" and "0" at the start of the last town tells of nothing.
    SetActive(productionBonusText, bonus > 0, true);
    SetActive(softWallResourceContainer, tokens > 0, true);
    // One of the two is enough to show the panel: with a bonus of 0 and 5 tokens it appears with
    // the tokens alone. Without cycles it stays hidden, whatever is held.
    SetActive(softWallStatsContainer, prestige.ActiveLevelHasCycles() && (bonus > 0 || tokens > 0));
}

void GameboardTopPanel::SetMilestoneMarkCount(int quests) {
    // Past this many, the stars shrink to dots that read as a dotted band rather than as steps towards the next town.
    constexpr int MOST_THAT_READ = 10;
    // RefreshPrestigeUI asks for one mark at each refresh while the level is ready, so an
    // unchanged count returns early and the cells are not rebuilt. The field starts at -1, so a
    // first count of 0 still gets through.
    if (!prestigeMilestoneMarksPanel || quests == m_markedQuests)
        return;
    m_markedQuests = quests;
    const int count = std::min(quests, MOST_THAT_READ);
    // For 25 quests there are 10 marks: the first gets index (25 + 9) / 10 - 1 = 2, the second (50
    // + 9) / 10 - 1 = 4 and the tenth 24, the last quest. Up to 10 quests each mark stands for
    // one, with indexes from 0. With 0 quests the loop does not run, so nothing is divided by 0.
    MilestoneProgressionMarkCellLayout::DataList marks;
    // Each mark lights once the quests up to the end of its share are done: the last quest of the share, rounded up,
    // counted wide, as a configured count can be as large as an int holds.
    for (int64_t mark = 1; mark <= count; ++mark)
        marks.emplace_back(std::make_shared<MilestoneProgressionMarkCellData>())->index =
            int((mark * quests + count - 1) / count - 1);
    prestigeMilestoneMarksPanel->PopulateCells(marks);
}

void GameboardTopPanel::RefreshPoints() {
    if (trackedResourceContainer)
        trackedResourceContainer->RefreshAmount(TRACKED_RESOURCE_TWEEN_DELAY_TIME);
    if (premiumResourceContainer)
        premiumResourceContainer->RefreshAmount(PREMIUM_RESOURCE_TWEEN_DELAY_TIME);
    if (secondaryResourceContainer && !secondaryResourceContainer->resourceName.empty())
        secondaryResourceContainer->RefreshAmount(SECONDARY_RESOURCE_TWEEN_DELAY_TIME);
    // This widget is handed the amount itself, where the counters above take only a delay. It is
    // skipped on a level without cycles, as its panel is hidden there.
    if (softWallResourceContainer && PrestigeManager::instance().ActiveLevelHasCycles())
        softWallResourceContainer->RefreshAmount(ResourceManager::instance().GetResourceAmount(SOFT_WALL_RESOURCE));
    // The bonus and the tokens are shown by the prestige area, so a changed amount has to reach it
    // too.
    RefreshPrestigeUI();
}

void GameboardTopPanel::RefreshCycleTimer() {
    const PrestigeManager& prestige = PrestigeManager::instance();
    if (!prestige.ActiveLevelHasCycles())
        return;
    SetText(cycleTimerText, FormatCycleTime(prestige.GetCurrentCycleTimeRemaining()));
    // The words are written in the same pass as the clock, so they change when the time runs out
    // without needing an event for it.
    SetText(prestigeInfoText, GetPrestigeInfo(IsReadyToPrestige()));
}

// Asked at each interval, so the button follows the manager's answer with a delay of one interval
// at most.
void GameboardTopPanel::RefreshCraftButton() {
    SetActive(eventCraftingButton, CraftingManager::instance().IsEnabled(), true);
}

// Visibility goes by the lender and not by the count: a lender with no golem at hand shows "x0",
// and without a lender the text is cleared.
void GameboardTopPanel::RefreshPerkGolemIcon() {
    if (!eventPassGolemPerkIcon)
        return;
    const bool passEnabled = AutomationSource::Lending() != nullptr;
    eventPassGolemPerkIcon->SetActive(passEnabled);
    SetText(golemPerkStack, passEnabled ? "x" + std::to_string(m_golems.count()) : "");
}

void GameboardTopPanel::PlayLevelUpAnimation() {
    if (levelUpAnimator)
        levelUpAnimator->SetTrigger("Appear");
}

// The points always lead to the tracked counter, whatever name m_resourceTrackedName holds. An
// unknown name or an absent counter gives null, so callers must be ready for it.
Node* GameboardTopPanel::TryGetDooberTarget(std::string_view dooberName) {
    const HUDResourcePanel* counter = dooberName == ResourceName::POINTS    ? trackedResourceContainer.get()
                                      : dooberName == ResourceName::PREMIUM ? premiumResourceContainer.get()
                                      : dooberName == "Workers"             ? secondaryResourceContainer.get()
                                                                            : nullptr;
    return counter ? counter->GetDooberTarget() : nullptr;
}

// RefreshPoints renews all the counters and the prestige area, so resources that the bar does not
// show are filtered out first. The change itself is not used, because the counters read the full
// amount again. Tokens count only on a level with cycles, as in RefreshPoints.
void GameboardTopPanel::OnResourceModified(const std::string& resourceName, double) {
    if (resourceName == m_resourceTrackedName || resourceName == ResourceName::PREMIUM ||
        resourceName == m_options.secondaryResourceName ||
        (resourceName == SOFT_WALL_RESOURCE && PrestigeManager::instance().ActiveLevelHasCycles()))
        RefreshPoints();
}

// Each finished flow plays "Idle" until one ends with the level ready. That one plays "Ready" and
// sets the flag, which stays set for the panel's life, so later flows leave the animation alone.
void GameboardTopPanel::OnWorkerFlowFinished() {
    if (!nextSeasonAnimator || m_flagAnimationShowed)
        return;
    m_flagAnimationShowed = IsReadyToPrestige();
    nextSeasonAnimator->Play(m_flagAnimationShowed ? "Ready" : "Idle");
}
