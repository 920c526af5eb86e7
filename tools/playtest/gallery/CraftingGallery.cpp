// The workshop of a festival: each of its pages, its recipes in each state they show, and its chest before and after a
// pull.
#include "ads/gacha/GachaBoxManager.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/crafting/views/CraftingDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "playtest/gallery/Gallery.h"
#include "rewards/costs/CostHelper.h"
#include "rewards/costs/ResourceCost.h"
#include "state/models/PrestigeModel.h"
#include "state/models/UserModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/notices/ToasterWindow.h"

namespace {

int s_prestigeLevel = 0;

/// Inside the running or next festival, a day past its start.
void EnterFestival(Playtest& game) {
    UserEventManager& events = UserEventManager::instance();
    PrestigeModel& prestige = *UserManager::instance().GetUser()->prestigeModel;
    s_prestigeLevel = prestige.prestigeLevel;
    prestige.prestigeLevel = std::max(prestige.prestigeLevel, events.GetUnlockLevel());
    auto schedule = events.GetEligibleScheduleConfig();
    if (!schedule)
        schedule = events.GetNextEventScheduledToStart();
    if (!schedule)
        throw PlaytestError("no festival is running or coming");
    if (!events.IsEventEligible(schedule))
        TimeManager::instance().SetServerTime(schedule->GetStartTimestamp() + 86'400);
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToUserEvent(schedule->name));
    if (!game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); }) ||
        GameManager::CurrentMode() != GameMode::UserEvent)
        throw PlaytestError("the festival could not be entered");
    ViewManager::instance().CloseAllDialogs();
    game.Wait(1);
    if (!CraftingManager::instance().IsEnabled())
        throw PlaytestError("the festival has no workshop");
}

void LeaveFestival(Playtest& game) {
    ViewManager::instance().CloseAllDialogs();
    GameManager& manager = GameManager::instance();
    const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToDefault());
    game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); });
    TimeManager::instance().SetServerTime(static_cast<int>(game.clock().UnixTime()));
    UserManager::instance().GetUser()->prestigeModel->prestigeLevel = s_prestigeLevel;
    ViewManager::instance().CloseAllDialogs();
    game.Wait(0.5);
}

/// Enough of every crafting resource for a few crafts.
void FillPurse() {
    ResourceManager& resources = ResourceManager::instance();
    if (const auto enabled = CraftingManager::instance().GetEnableCraftResources())
        for (const auto& resource : *enabled)
            resources.ModifyResourceAmount(resource->resource, 5000);
}

/// A fuller purse or a craft reaches the festival's milestones, whose toasts would hide the workshop's title.
void LetTheToastsPass(Playtest& game) {
    const auto shown = [&game] { return game.scene().FindComponent<ToasterWindow>() != nullptr; };
    // They come one after another, a moment apart.
    for (int round = 0; round < 5; ++round) {
        game.WaitUntil([&] { return !shown(); }, 20);
        game.Wait(1);
        if (!shown())
            return;
    }
}

EventCraftingDialog* OpenOnPage(Playtest& game, int page) {
    EventCraftingDialog* dialog = DialogHelper::DisplayEventCraftingDialog("Gallery");
    if (!dialog)
        throw PlaytestError("the workshop did not open");
    game.Wait(0.5);
    if (page > 0 && dialog->pageScroller) {
        dialog->pageScroller->JumpToPage(page);
        dialog->OnPageChangeEnd(page);
    }
    game.Wait(1);
    LetTheToastsPass(game);
    return dialog;
}

const GalleryEntry CRAFTING(
    "CraftingDialog",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        auto options = std::make_shared<CraftingDialog::Options>();
        options->origin = "Gallery";
        DialogHelper::Display<CraftingDialog>(false, options);
        game.Wait(1);
        LetTheToastsPass(game);
    },
    LeaveFestival);

const GalleryEntry RECIPES(
    "EventCraftingDialog",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        OpenOnPage(game, 0);
    },
    LeaveFestival);

const GalleryEntry ABILITIES(
    "EventCraftingDialog_Abilities",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        OpenOnPage(game, 1);
    },
    LeaveFestival);

/// At the "max" amount: a recipe done to its limit, one that cannot be paid for and one that can.
const GalleryEntry STATES(
    "EventCraftingDialog_RecipeStates",
    [](Playtest& game) {
        EnterFestival(game);
        CraftingManager& crafting = CraftingManager::instance();
        const auto* recipes = crafting.GetRecipieConfigsInType(CraftRecipeType::Resource);
        if (!recipes || recipes->size() < 3)
            throw PlaytestError("the workshop shows its states with three resource recipes");
        // The first is done; the purse holds the third one's price alone, which the second costs more than.
        const auto& done = (*recipes)[0];
        crafting.ModifyCraftingRecipeCounter(done->name, (done->HasLimit() ? done->maxTiers : 1) -
                                                             crafting.GetCraftingRecipeCounter(done->name));
        ResourceManager& resources = ResourceManager::instance();
        const auto setPurse = [&resources](const CraftingRecipeConfig& recipe, bool pay) {
            if (const auto price = recipe.GetCosts(1))
                for (const auto& cost : CostHelper::CombineResourceCosts(*price))
                    if (const auto* resource = dynamic_cast<const ResourceCost*>(cost.get()))
                        resources.ModifyResourceAmount(resource->resourceName,
                                                       (pay ? resource->GetAmount() : 0) -
                                                           resources.GetResourceAmount(resource->resourceName));
        };
        setPurse(*(*recipes)[1], false);
        setPurse(*(*recipes)[2], true);
        while (crafting.craftAmount() != CraftingManager::CRAFT_MAX)
            crafting.IncrementCraftAmount();
        OpenOnPage(game, 0);
    },
    [](Playtest& game) {
        while (CraftingManager::instance().craftAmount() != 1)
            CraftingManager::instance().IncrementCraftAmount();
        LeaveFestival(game);
    });

const GalleryEntry BOX(
    "EventCraftingDialog_Box",
    [](Playtest& game) {
        EnterFestival(game);
        OpenOnPage(game, 2);
    },
    LeaveFestival);

const GalleryEntry BOX_PULLED(
    "EventCraftingDialog_BoxPulled",
    [](Playtest& game) {
        EnterFestival(game);
        FillPurse();
        EventCraftingDialog* dialog = OpenOnPage(game, 2);
        if (!dialog->gachaBoxConfig())
            throw PlaytestError("the festival's workshop has no chest");
        dialog->OnPullButtonClick();
        game.Wait(3);
        ViewManager& views = ViewManager::instance();
        // The pull shows what it drew over the workshop; the picture is of the workshop after it.
        while (views.activeDialog() && views.activeDialog() != dialog) {
            views.activeDialog()->Close(true);
            game.Wait(0.5);
        }
        game.Wait(1);
        LetTheToastsPass(game);
    },
    LeaveFestival);

} // namespace
