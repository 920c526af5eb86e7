// The commands that use the homebase as its screen does: open it, tap a slot, share the picture.
#include <ostream>

#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseCell.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "platform/DataFolder.h"
#include "playtest/Command.h"
#include "ui/core/ViewManager.h"

namespace {

// The cast yields null when no screen is active or when the active one is of another type. Tapping
// and sharing therefore need the homebase to be opened first.
HomebaseScreen& Screen() {
    auto* screen = dynamic_cast<HomebaseScreen*>(ViewManager::instance().activeScreen());
    if (!screen)
        throw PlaytestError("the homebase is not open");
    return *screen;
}

void Open(Playtest& game) {
    if (!HomebaseManager::instance().IsEnabled())
        throw PlaytestError("the homebase is not enabled");
    // The callback refreshes the screen once it is handed over. The base type has to be cast back,
    // as the loader passes a BaseScreen.
    ViewManager::instance().LoadScreen<HomebaseScreen>([](BaseScreen& screen) {
        if (auto* homebase = dynamic_cast<HomebaseScreen*>(&screen))
            homebase->Refresh();
    });
    // Loading may not be finished when LoadScreen() returns, so the game runs on until the
    // homebase is the active screen, with a limit of 10. The short wait after it lets the game go
    // on a little before the command reports success.
    if (!game.WaitUntil([] { return dynamic_cast<HomebaseScreen*>(ViewManager::instance().activeScreen()); }, 10))
        throw PlaytestError("the homebase did not open");
    game.Wait(0.5);
    game.out() << "homebase open\n";
}

/// The widget as the player sees it: the slot, its lock, and each item with what it costs or that it is owned.
void PrintWidget(Playtest& game, const HomebaseWidget& widget) {
    HomebaseManager& manager = HomebaseManager::instance();
    game.out() << widget.currentSlotId << (widget.widgetLocked() ? ", locked" : ", owned");
    // The slot's price is shown only while the slot is locked; an owned slot may still have one
    // configured.
    if (const auto price = manager.GetSlotPrice(widget.currentSlotId); price && widget.widgetLocked())
        game.out() << " (" << price->resourceCostAmount << ' ' << price->resourceCostName << ')';
    game.out() << ", selected " << widget.currentItemId << '\n';
    // The first match decides: an item standing on this slot is "placed" even though it may be
    // owned too, an owned one that is not on this slot is "owned", and the rest show their price.
    // An item with no price prints its name alone.
    for (const auto& data : widget.cellDatas()) {
        game.out() << "  " << data->cellName;
        if (manager.GetItemPlacedOnSlot(widget.currentSlotId) == data->cellName)
            game.out() << ": placed";
        else if (manager.IsItemOwned(data->cellName))
            game.out() << ": owned";
        else if (const auto price = manager.GetItemPrice(data->cellName))
            game.out() << ": " << price->resourceCostAmount << ' ' << price->resourceCostName;
        game.out() << '\n';
    }
}

// The slot's node is found by the path "Slots/" plus the id, so the id must match the node's name.
void TapSlot(Playtest& game, const std::string& slotId) {
    HomebaseScreen& screen = Screen();
    game.Tap("Slots/" + slotId);
    game.Wait(1);
    // The widget's slot is compared as well as its presence: a widget left open by an earlier tap
    // on another slot would otherwise pass for the answer to this one.
    if (!screen.homebaseWidget || screen.homebaseWidget->currentSlotId != slotId)
        throw PlaytestError("the widget did not open for " + slotId);
    PrintWidget(game, *screen.homebaseWidget);
}

void SharePicture(Playtest& game) {
    HomebaseScreen& screen = Screen();
    const std::filesystem::path path = Service<DataFolder>().path() / HomebaseScreen::SHARE_FILE_NAME;
    // An older picture is removed before the tap, so a file found afterwards must have been
    // written by this share. Removing a file that does not exist is no error.
    std::filesystem::remove(path);
    game.Tap("ShareButton");
    game.Wait(0.5);
    if (!std::filesystem::exists(path))
        throw PlaytestError("no picture was written");
    // The width comes from the screen's render texture, not from reading the written file.
    game.out() << "shared " << path.filename().string() << " (" << screen.renderTexture().width() << " px)\n";
}

const Command OPEN(Command::Verb(), "homebase open", "opens the homebase screen as its navigation button does",
                   [](Playtest& game, const Arguments&) { Open(game); });
// These commands are registered under two words, so word 0 is already the slot and not "tap".
const Command TAP(Command::Verb(), "homebase tap SLOT",
                  "taps a slot of the open homebase and prints its widget: the lock, and each item's price or state",
                  [](Playtest& game, const Arguments& arguments) { TapSlot(game, arguments.Word(0)); });
const Command SHARE(Command::Verb(), "homebase share",
                    "taps the share button of the open homebase, which writes the picture to the data folder",
                    [](Playtest& game, const Arguments&) { SharePicture(game); });

} // namespace
