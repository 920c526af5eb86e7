// The homebase's state as the save holds it: what is owned and placed, a grant as a reward would make it, a clean.
#include <ostream>

#include "meta/homebase/HomebaseManager.h"
#include "playtest/Command.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"

namespace {

// Checks the configuration and the player's model, so that callers can read slots and owned items
// without checks of their own. It does not ask whether the homebase is enabled: Print() reports
// that as part of the state, and a grant works either way.
HomebaseManager& Homebase() {
    HomebaseManager& homebase = HomebaseManager::instance();
    if (!homebase.GetConfig())
        throw PlaytestError("the homebase has no configuration");
    if (!homebase.GetHomebasenModel())
        throw PlaytestError("no player is loaded");
    return homebase;
}

/// Each configured slot, owned with what stands on it or locked with its level and price, then the owned items.
void Print(Playtest& game) {
    HomebaseManager& homebase = Homebase();
    game.out() << "homebase " << (homebase.IsEnabled() ? "enabled" : "disabled") << ", "
               << ResourceManager::instance().GetResourceAmount("CityCoin") << " CityCoin\n";
    // The configured list may hold null slots, which are skipped.
    for (const auto& slot : homebase.GetConfig()->slots) {
        if (!slot)
            continue;
        game.out() << "  " << slot->slotId;
        if (homebase.IsSlotOwned(slot->slotId)) {
            game.out() << ": owned, placed " << homebase.GetItemPlacedOnSlot(slot->slotId)
                       << (homebase.SlotWasClicked(slot->slotId) ? ", tapped" : "");
        } else {
            game.out() << ": locked";
            // A negative level means that the slot has no level prerequisite, and a null price
            // that it has none to show; each part is then left out. A slot X that needs level 5
            // and 200 CityCoin prints "X: locked, level 5, 200 CityCoin".
            if (const int level = homebase.GetSlotLevelPrerequisite(slot->slotId); level >= 0)
                game.out() << ", level " << level;
            if (const auto price = homebase.GetSlotPrice(slot->slotId))
                game.out() << ", " << price->resourceCostAmount << ' ' << price->resourceCostName;
        }
        game.out() << '\n';
    }
    game.out() << "  items:";
    for (const auto& item : *homebase.GetItemsOwned())
        game.out() << ' ' << item->itemId;
    game.out() << '\n';
}

/// A slot comes with the free items of its reward, as its purchase would bring them; an item alone.
void Grant(Playtest& game, const std::string& id) {
    // The id is looked up among the slots first, so one that named both a slot and an item would
    // be taken as the slot.
    HomebaseManager& homebase = Homebase();
    RewardGrant grant;
    if (homebase.GetSlotConfig(id)) {
        // A slot with a configured reward is granted through it, which also brings its free items.
        // One without a reward is added directly with an empty item list, and only when not yet
        // owned, so that it is not added twice.
        if (const auto reward = homebase.GetSlotReward(id))
            grant = reward->Apply();
        else if (!homebase.IsSlotOwned(id))
            homebase.AddSlotModel(id, {});
    } else if (homebase.GetItemConfig(id)) {
        // The reward is built on the spot so that the item goes through the same Apply() as any
        // other homebase item reward, including its refusal.
        HomebaseItemReward reward;
        reward.itemId = id;
        grant = reward.Apply();
    } else {
        throw PlaytestError("the homebase has no slot or item " + id);
    }
    game.out() << (grant.refused ? "already owned " : "granted ") << id << '\n';
    // Runs after a refused grant as well; only an unknown id, which throws above, skips the save.
    SessionManager::instance().SaveUser();
}

const Command HOMEBASE("homebase [grant|clean] [ID]",
                       "prints the homebase: each slot, owned with its placed item or locked with its level and price, "
                       "and the owned items; \"grant SLOT|ITEM\" grants a slot with its free items, or an item, as "
                       "their rewards do; \"clean\" takes every slot and item away",
                       [](Playtest& game, const Arguments& arguments) {
                           if (arguments.count() == 0)
                               return Print(game);
                           const std::string& verb = arguments.Word(0);
                           if (verb == "grant" && arguments.count() == 2)
                               return Grant(game, arguments.Word(1));
                           if (verb == "clean" && arguments.count() == 1) {
                               // Homebase() throws when no player is loaded, so nothing is wiped
                               // or saved in that case. The save follows at once, so the emptied
                               // homebase is what gets stored.
                               Homebase().CleanHomebaseModel();
                               SessionManager::instance().SaveUser();
                               game.out() << "homebase cleaned\n";
                               return;
                           }
                           throw PlaytestError("usage: homebase [grant SLOT|ITEM | clean]");
                       });

} // namespace
