#include "playtest/gallery/Gallery.h"

#include <fstream>
#include <map>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "meta/news/NewsManager.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/gallery/GalleryFaults.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "shop/ShopManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/cells/BaseCell.h"
#include "ui/core/ViewManager.h"

namespace {

/// Long enough for a view to open and for a narrator to finish speaking.
constexpr double SETTLE_SECONDS = 1.5;
/// The boxes of two lines may share this many units, which hold no ink.
constexpr float OVERLAP_ALLOWANCE = 14;
/// The art guide's smallest text, as drawn on the canvas.
constexpr float SMALLEST_TEXT = 30;
/// What the products of the scales down to a label lose to rounding. A dialog fitted to the screen at 0.985 of its
/// size draws a text of 30 at 29.55, which is under the guide.
constexpr float ROUNDING = 0.01f;
/// The views not held to the guide's smallest text, and why.
const std::set<std::string, std::less<>> SMALL_TEXT_ALLOWED = {
    // The developer's tools, which no player sees.
    "DebugDialog",
    "TimeTravelDialog",
    // The stand-ins for outside services, whose looks are the services' own where the game ships.
    "AdOfferWall",
    "AdVideo",
    "PublisherPanel",
    "StoreSheet",
};

/// What the pictures showed: the classes of the views in front, and of the cells drawn.
struct Shown {
    std::set<std::string> views;
    std::set<std::string> cells;
};

/// The sheet that an entry composed, while it is up.
Ref<Node> sheet;

std::map<std::string, const GalleryEntry*>& Entries() {
    static std::map<std::string, const GalleryEntry*> entries;
    return entries;
}

void ReturnToBoard(Playtest& game) {
    ViewManager& views = ViewManager::instance();
    game.WaitUntil([&] { return !views.loadingScreen(); });
    if (views.activeScreen())
        views.UnloadActiveScreen();
    game.WaitUntil([&] { return !views.activeScreen(); });
    views.CloseAllDialogs();
    // A tooltip outlives the dialog it was opened over.
    views.HideTooltip();
}

/// The day's sale announcement comes on the first bare board, once the absence is credited, and the start's news on
/// the first board with no dialog, one after the other; either would stand in the first picture's place.
void PassTheSaleAnnouncement(Playtest& game) {
    const ShopManager& shop = ShopManager::instance();
    const NewsManager& news = NewsManager::instance();
    game.WaitUntil([&] { return !IdleManager::instance().absencePending(); }, 5);
    game.WaitUntil(
        [&] {
            ViewManager::instance().CloseAllDialogs();
            return !shop.GetShopItemForExpiredInterstitial() && !shop.GetShopItemForNewInterstitial() &&
                   (!news.isReady() || !news.shouldDisplayMessages);
        },
        10);
    ReturnToBoard(game);
}

/// They would talk over the pictures, and hide parts of the bars; so would the sale announcement.
void LeaveTutorials(Playtest& game) {
    if (TutorialManager::instance().IsFTUEFinished())
        return PassTheSaleAnnouncement(game);
    TutorialManager::instance().SkipAllTutorials();
    GameManager& manager = GameManager::instance();
    const RoutineHandle restart = manager.StartRoutine(manager.SoftRestart());
    game.WaitUntil([&] { return !restart.running(); });
    PassTheSaleAnnouncement(game);
}

/// The dialog or screen in front; null for the board.
BaseViewBehaviour* TopView() {
    const ViewManager& views = ViewManager::instance();
    BaseViewBehaviour* dialog = views.activeDialog();
    return dialog ? dialog : views.activeScreen();
}

/// Sizes are held to the guide on either canvas, except in the views listed at the top.
bool AllowsSmallText(const std::string& name) {
    return SMALL_TEXT_ALLOWED.contains(name.substr(0, name.find('_')));
}

void ReportTextFaults(const std::string& name, const Node* top) {
    for (const Label* label : Sight::ClippedLabels(top))
        Log::Error("{}: clipped text in {}: {}", name, label->node().name(), Sight::LineOf(*label));

    const std::vector<Label*> labels = Sight::VisibleLabels(top);
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        if (Sight::ShowsMissingKey(**label))
            Log::Error("{}: missing key in {}: {}", name, (*label)->node().name(), Sight::LineOf(**label));
        if (const std::optional<std::string> placeholder = Sight::ShownPlaceholder(**label))
            Log::Error("{}: placeholder \"{}\" in {}: {}", name, *placeholder, (*label)->node().name(),
                       Sight::LineOf(**label));
        if (const float size = Sight::DrawnFontSize(**label); size < SMALLEST_TEXT - ROUNDING && !AllowsSmallText(name))
            Log::Error("{}: text of {:.3g} units in {}: {}", name, size, (*label)->node().name(),
                       Sight::LineOf(**label));
        // On the board, texts pass behind the bars.
        for (auto other = labels.begin(); top && other != label; ++other) {
            const Rect shared = ShownTextRect(**label).Intersection(ShownTextRect(**other));
            if (shared.width > OVERLAP_ALLOWANCE && shared.height > OVERLAP_ALLOWANCE)
                Log::Error("{}: \"{}\" overlaps \"{}\"", name, Sight::LineOf(**label), Sight::LineOf(**other));
        }
    }
}

/// The cells drawn on or below `top`, or anywhere on the board.
void CollectCells(const Node* top, std::set<std::string>& cells) {
    const Node& root = top ? *top : Scene::Current().root();
    for (const AnyCell* cell : root.GetComponentsInChildren<AnyCell>())
        if (!DrawList::VisibleBounds(cell->node()).empty())
            cells.insert(cell->className());
}

void Draw(Playtest& game, const GalleryEntry& entry, const std::filesystem::path& folder, Shown& shown) {
    ReturnToBoard(game);
    entry.open(game);
    game.Wait(SETTLE_SECONDS);

    const BaseViewBehaviour* view = TopView();
    const Node* top = view ? &view->root() : nullptr;
    // A sheet hides the board behind it.
    const Node* looked = top ? top : sheet.get();
    game.SavePicture(folder / (entry.name + ".png"));
    std::ofstream texts(folder / (entry.name + ".txt"));
    for (const Label* label : Sight::VisibleLabels(looked))
        texts << Sight::LineOf(*label) << '\n';
    ReportTextFaults(entry.name, looked);
    ReportCoveredLabels(entry.name, looked);
    ReportBareBoxes(entry.name, looked);
    ReportCutViews(entry.name, looked);

    if (view)
        shown.views.insert(view->className());
    CollectCells(top, shown.cells);
    if (entry.close)
        entry.close(game);
}

/// Cells share no member table of their own: a cell is a component that makes an `AnyCell`.
bool IsCell(const TypeInfo& type) {
    static std::map<const TypeInfo*, bool> known;
    if (!type.create || !type.DerivesFrom(TypeOf<BaseBehaviour>()))
        return false;
    if (!known.contains(&type)) {
        const std::unique_ptr<Object> made(type.create());
        known[&type] = dynamic_cast<const AnyCell*>(made.get()) != nullptr;
    }
    return known[&type];
}

/// Each dialog and screen with a template of its class's name, and each cell class at the root of a template, must
/// have been shown.
void ReportViewsLeftOut(const Shown& shown) {
    for (const TypeInfo* type : TypeInfo::All()) {
        const bool isView = type->DerivesFrom(TypeOf<BaseDialog>()) || type->DerivesFrom(TypeOf<BaseScreen>());
        if (isView && Template::Find(type->name) && !shown.views.contains(std::string(type->name)))
            Log::Error("The gallery does not show {}.", type->name);
    }
    std::map<std::string, std::string> cellTemplates;
    for (std::string key : Service<Assets>().List("views")) {
        if (!key.ends_with(".json"))
            continue;
        key = key.substr(std::string_view("views/").size(), key.size() - std::string_view("views/.json").size());
        for (const TypeInfo* type : Template::Find(key).RootClasses())
            if (IsCell(*type))
                cellTemplates.emplace(type->name, key);
    }
    for (const auto& [cell, key] : cellTemplates)
        if (!shown.cells.contains(cell))
            Log::Error("The gallery does not show the cell {} of {}.", cell, key);
}

const Command GALLERY("gallery DIR [PREFIX]",
                      "writes a picture and the texts of each screen and dialog, and checks them",
                      [](Playtest& game, const Arguments& arguments) {
                          const std::filesystem::path folder = arguments.Word(0);
                          const std::string prefix = arguments.count() > 1 ? arguments.Word(1) : "";
                          std::filesystem::create_directories(folder);
                          LeaveTutorials(game);
                          Shown shown;
                          for (const auto& [name, entry] : Entries())
                              if (name.starts_with(prefix))
                                  RunLogged([&] { Draw(game, *entry, folder, shown); });
                          ReturnToBoard(game);
                          if (prefix.empty())
                              ReportViewsLeftOut(shown);
                      });

} // namespace

GalleryEntry::GalleryEntry(std::string name, Step open, Step close) : name(std::move(name)), open(open), close(close) {
    Entries()[this->name] = this;
}

Node& ShowSheet(const std::string& key, const char* json, const char* landscape) {
    MemorySource::Files files{{"views/" + key + ".json", json}};
    if (landscape)
        files.emplace("views/" + key + "@Landscape.json", landscape);
    Service<Assets>().AddSource(std::make_shared<MemorySource>(std::move(files)));
    ViewManager& views = ViewManager::instance();
    sheet = views.FindViewTemplate(key).Instantiate(&views.canvasPanel()->node());
    return *sheet;
}

void CloseSheet(Playtest& game) {
    sheet->Destroy();
    game.Wait(1);
}

void EnterNextEvent(Playtest& game) {
    UserEventManager& events = UserEventManager::instance();
    // The gallery's town may be below the festivals' level: the lock is lifted for the switch alone.
    if (!events.config())
        throw PlaytestError("the festivals are not configured");
    const int unlockLevel = std::exchange(events.config()->unlockLevel, 0);
    auto schedule = events.GetEligibleScheduleConfig();
    if (!schedule)
        schedule = events.GetNextEventScheduledToStart();
    if (!schedule)
        throw PlaytestError("no festival is running or coming");
    if (!events.IsEventEligible(schedule))
        TimeManager::instance().SetServerTime(schedule->GetStartTimestamp() + 86'400);
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToUserEvent(schedule->name));
    const bool entered = game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); }) &&
                         GameManager::CurrentMode() == GameMode::UserEvent;
    events.config()->unlockLevel = unlockLevel;
    if (!entered)
        throw PlaytestError("the festival could not be entered");
    // The festival's own introduction would talk over its board and keep the shop from opening.
    TutorialManager::instance().SkipAllTutorials();
    ViewManager::instance().CloseAllDialogs();
    game.Wait(1);
}

void LeaveEvent(Playtest& game) {
    ViewManager::instance().CloseAllDialogs();
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToDefault());
    game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); });
    TimeManager::instance().SetServerTime(static_cast<int>(game.clock().UnixTime()));
    ViewManager::instance().CloseAllDialogs();
    game.Wait(0.5);
}

void KeepTheWorkers(bool keep) {
    static std::map<std::string, std::pair<int, int>> kept;
    WorkerManager& workers = WorkerManager::instance();
    if (keep) {
        kept.clear();
        for (const auto& worker : workers.workerConfigs())
            kept[worker->name] = {workers.GetWorkerLevel(worker->name), workers.GetWorkerCards(worker->name)};
        return;
    }
    for (const auto& [name, levelAndCards] : kept) {
        if (levelAndCards.first <= 0 && levelAndCards.second <= 0) {
            workers.RemoveWorker(name);
            continue;
        }
        workers.SetWorkerLevel(name, levelAndCards.first);
        workers.SetWorkerCards(name, levelAndCards.second);
    }
    kept.clear();
}

void RunTownByItself(Playtest& game, bool automated) {
    // Staged in the save alone, so that the board and the pictures after stay as they were.
    static std::vector<std::string> staged;
    InvestmentManager& investments = InvestmentManager::instance();
    for (const InvestmentType type : {InvestmentType::Generator, InvestmentType::Collector, InvestmentType::Seller}) {
        const auto ofType = investments.GetInvestmentsByType(type);
        if (ofType.empty())
            continue;
        const std::string& name = ofType.front()->name;
        if (automated && !investments.IsInvestmentUnlocked(name)) {
            investments.SetInvestmentLevel(name, 1);
            staged.push_back(name);
        }
        if (InvestmentModel* model = investments.GetInvestment(name, automated))
            model->automated = automated;
        if (!automated && std::ranges::count(staged, name))
            investments.SetInvestmentLevel(name, 0);
        investments.RefreshInvestmentTraits(name);
    }
    if (!automated)
        staged.clear();
    game.Wait(0.5);
}

ResourceAmounts EarnedWhileAway(Playtest& game, int seconds) {
    RunTownByItself(game, true);
    IdleManager& idle = IdleManager::instance();
    const int away = idle.CapOfflineTime(seconds);
    return idle.AccelerateProductionByTime(TimeManager::instance().GetServerTime() - away, away,
                                           {.letBonusExpire = true, .applyOfflinePenalty = true});
}
