// The homebase's side of the first-time homebase step.
#include "engine/motion/Animator.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/homebase/views/HomebaseScreen.h"
#include "meta/homebase/views/HomebaseSlot.h"
#include "meta/homebase/views/HomebaseTopPanel.h"
#include "meta/homebase/views/HomebaseWidget.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/first_time/steps/FTUETutorialHomebaseStep.h"

namespace {

using Step = FTUETutorialHomebaseStep;

// An item counts as free when it is the free item of any configured slot, whichever slot it is
// placed on. Empty entries in the slot list are skipped.
bool IsFreeItem(const HomebaseConfig& config, const std::string& itemId) {
    HomebaseManager& homebase = HomebaseManager::instance();
    return std::ranges::any_of(
        config.slots, [&](const auto& slot) { return slot && homebase.GetFreeItemOnSlot(slot->slotId) == itemId; });
}

/// Adds the item's price to what is needed, per resource; false when it has none.
bool AddPrice(const std::shared_ptr<RewardShopItemConfig>& price, std::map<std::string, double>& needed) {
    // No price is not the same as a price of zero: it means that the thing cannot be bought, so
    // the caller has to give up.
    if (!price)
        return false;
    // A resource seen for the first time starts at 0, so prices in the same resource add up: a
    // slot for 100 and an item for 50 leave 150 needed.
    needed[price->resourceCostName] += price->resourceCostAmount;
    return true;
}

// Lets the tutorial step work with the homebase through an interface. It keeps no state. The
// methods that take a screen cast it first, and on any other screen they do nothing or answer
// false or null.
class HomebaseTutorialViews final : public Step::Homebase {
public:
    bool IsHomebaseScreen(const BaseScreen& screen) const override { return screen.As<HomebaseScreen>(); }

    // These events belong to the classes and not to one screen, so the step can join them before a
    // homebase screen exists.
    void JoinEvents(Step& step) const override {
        step.Listen(HomebaseWidget::widgetLoadedEvent, &Step::OnWidgetLoaded);
        step.Listen(HomebaseWidget::widgetUnloadEvent, &Step::OnWidgetUnloaded);
        step.Listen(HomebaseScreen::TapShareButtonEvent, &Step::OnShareButtonTouch);
    }

    // What the conditions hand out comes back by itself; a slot bought early, a decoration bought or placed does not.
    bool HasProgress() const override {
        HomebaseManager& homebase = HomebaseManager::instance();
        const auto config = homebase.GetConfig();
        const auto model = homebase.GetHomebasenModel();
        // Without a configuration or a model nothing can be judged, and that counts as no
        // progress.
        if (!config || !model)
            return false;
        // One owned item that no slot gives for free is enough to prove a purchase.
        for (const auto& item : model->items)
            if (item && !IsFreeItem(*config, item->itemId))
                return true;
        for (const auto& slot : model->slots) {
            if (!slot)
                continue;
            const auto slotConfig = homebase.GetSlotConfig(slot->slotId);
            // A slot in the model whose conditions do not pass now cannot be put down to those
            // conditions, so it counts as progress. So does a slot that the configuration no
            // longer knows.
            if (!slotConfig || !PrerequisiteHelper::CheckPrerequisites(slotConfig->prereqs))
                return true;
            const std::string& placed = slot->itemId;
            // An empty slot may be stored as an empty id or as the text "null". The slot's own
            // free item does not count either, but another slot's free item placed here does,
            // since the player must have moved it.
            if (!placed.empty() && placed != "null" && placed != homebase.GetFreeItemOnSlot(slot->slotId))
                return true;
        }
        return false;
    }

    // The order matters: the conditions of each configured slot are checked against the model once
    // it is clean. Checked before, whatever the checks had changed in the model would be exposed
    // to the cleaning.
    void CleanModel() const override {
        HomebaseManager& homebase = HomebaseManager::instance();
        homebase.CleanHomebaseModel();
        if (const auto config = homebase.GetConfig())
            for (const auto& slot : config->slots)
                if (slot)
                    homebase.CheckSlotPrerequisites(slot->slotId);
    }

    // Adds up only what the player does not own yet, slot and item together, and compares the sums
    // with the player's resources. With 120 in hand, a slot for 100 and an item for 50 in the same
    // resource fail, although each alone could be paid. When both are owned nothing is needed, and
    // the empty list passes.
    bool CanPlaceItem(const FTUETutorialHomebaseStepConfig& config) const override {
        HomebaseManager& homebase = HomebaseManager::instance();
        std::map<std::string, double> needed;
        if (!homebase.IsSlotOwned(config.slotIdToHighligth) &&
            !AddPrice(homebase.GetSlotPrice(config.slotIdToHighligth), needed))
            return false;
        if (!homebase.IsItemOwned(config.itemToSelect) && !AddPrice(homebase.GetItemPrice(config.itemToSelect), needed))
            return false;
        const ResourceManager& resources = ResourceManager::instance();
        return std::ranges::all_of(needed, [&](const auto& price) {
            // A price that names no resource costs nothing. An amount that matches the price
            // exactly is enough.
            return price.first.empty() || resources.GetResourceAmount(price.first) >= price.second;
        });
    }

    void SetButtons(BaseScreen& screen, bool closeWidget, bool topPanel, bool share) const override {
        auto* homebase = screen.As<HomebaseScreen>();
        if (!homebase)
            return;
        if (homebase->share)
            homebase->share->node().SetActive(share);
        if (homebase->homebaseTopPanel)
            homebase->homebaseTopPanel->node().SetActive(topPanel);
        // The close button and the background click follow the same flag, so the step cannot block
        // one way and leave the other open. Each part is tested separately, so a missing one does
        // not keep the others from being set.
        if (homebase->homebaseWidget && homebase->homebaseWidget->closeButton)
            homebase->homebaseWidget->closeButton->SetActive(closeWidget);
        if (homebase->clickBackGround)
            homebase->clickBackGround->SetActive(closeWidget);
    }

    void DisableAllSlot(BaseScreen& screen) const override {
        if (auto* homebase = screen.As<HomebaseScreen>())
            homebase->DisableAllSlot();
    }

    void EnableAllSlots(BaseScreen& screen) const override {
        if (auto* homebase = screen.As<HomebaseScreen>())
            homebase->EnableAllSlots();
    }

    void HideUI(BaseScreen& screen) const override {
        if (auto* homebase = screen.As<HomebaseScreen>())
            homebase->HideUI();
    }

    Node* GetPointerTarget(const BaseScreen& screen, Target target) const override {
        const auto* homebase = screen.As<HomebaseScreen>();
        if (!homebase)
            return nullptr;
        switch (target) {
        case Target::Share:
            return homebase->tutorialPointerTarget;
        case Target::Widget:
            // The widget and the highlighted slot may be absent at the moment, so the caller must
            // be ready for a null target.
            return homebase->homebaseWidget ? homebase->homebaseWidget->tutorialPointerTarget.get() : nullptr;
        case Target::HighlightedSlot:
            return homebase->highlightedSlot ? homebase->highlightedSlot->tutorialPointerTarget.get() : nullptr;
        }
        // Reached only by a value outside the cases above.
        return nullptr;
    }
};

const HomebaseTutorialViews homebaseViews;
// Runs during static initialization and gives the step its way to the homebase. The comma
// expression exists so that an assignment can serve as an initializer; the flag itself is not
// read. The step keeps a plain pointer, which holds because the object lives as long as the
// program.
[[maybe_unused]] const bool registered = (Step::homebase = &homebaseViews, true);

} // namespace
