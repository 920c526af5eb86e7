// The homebase screen, decorated, and its widget for a slot not owned yet and for an owned one.
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "playtest/gallery/Gallery.h"
#include "state/resources/ResourceManager.h"
#include "ui/core/ViewManager.h"

namespace {

void Open(Playtest& game) {
    ViewManager::instance().LoadScreen<HomebaseScreen>(
        [](BaseScreen& screen) { static_cast<HomebaseScreen&>(screen).Refresh(); });
    game.Wait(1.5);
}

HomebaseScreen* Screen() {
    return dynamic_cast<HomebaseScreen*>(ViewManager::instance().activeScreen());
}

/// Every slot owned, each showing its last decoration but one: the homebase of a player who has been at it a while.
void Decorate() {
    HomebaseManager& homebase = HomebaseManager::instance();
    homebase.CleanHomebaseModel();
    const auto config = homebase.GetConfig();
    if (!config)
        return;
    for (const auto& slot : config->slots) {
        if (!slot)
            continue;
        homebase.AddSlotModel(slot->slotId, {});
        if (slot->items.size() > 1 && slot->items[1]) {
            homebase.AddItemModel(slot->items[1]->itemId);
            homebase.SetItemOnSlot(slot->slotId, slot->items[1]->itemId);
        }
        homebase.SetSlotFirstClicked(slot->slotId, true);
    }
}

void SetCoins(double amount) {
    ResourceManager& resources = ResourceManager::instance();
    resources.ModifyResourceAmount(HomebaseTopPanel::CITY_COIN,
                                   amount - resources.GetResourceAmount(HomebaseTopPanel::CITY_COIN));
}

const GalleryEntry SCREEN("HomebaseScreen", [](Playtest& game) {
    Decorate();
    SetCoins(420);
    Open(game);
});

// A new player's homebase: the slots that their town has not reached wait behind their lock.
const GalleryEntry WIDGET_LOCKED("HomebaseScreen_WidgetLocked", [](Playtest& game) {
    HomebaseManager& homebase = HomebaseManager::instance();
    homebase.CleanHomebaseModel();
    Open(game);
    if (HomebaseScreen* screen = Screen(); screen && homebase.GetConfig())
        for (const auto& slot : homebase.GetConfig()->slots)
            if (slot && !homebase.IsSlotOwned(slot->slotId)) {
                screen->OpenWidget(slot->slotId);
                break;
            }
    game.Wait(1);
});

const GalleryEntry WIDGET_UNLOCKED("HomebaseScreen_WidgetUnlocked", [](Playtest& game) {
    HomebaseManager& homebase = HomebaseManager::instance();
    homebase.CleanHomebaseModel();
    SetCoins(120);
    Open(game);
    if (HomebaseScreen* screen = Screen(); screen && homebase.GetConfig())
        for (const auto& slot : homebase.GetConfig()->slots)
            if (slot && homebase.IsSlotOwned(slot->slotId)) {
                screen->OpenWidget(slot->slotId);
                break;
            }
    game.Wait(1);
});

} // namespace
