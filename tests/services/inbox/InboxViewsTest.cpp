/*
 * Drives the inbox through what the player sees: the dialog, its cells, the buttons and the
 * badges. Items come in either by the operators' document, stored before the game starts, or
 * straight through the manager while it runs, and the tests read the names in the open dialog to
 * see which of them got a cell and in what order. Tests of a live event set up its configuration
 * first, then start the game, then switch the mode. Claims are made by tapping a cell's button or
 * through Claim All, and are checked by the list and by the resources of the save they belong to.
 */
#include <set>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "rewards/ResourceReward.h"
#include "services/inbox/InboxManager.h"
#include "services/inbox/views/InboxButtonNotificationDot.h"
#include "services/inbox/views/InboxDialog.h"
#include "state/resources/ResourceManager.h"
#include "support/InterfaceTest.h"
#include "ui/menus/MoreScreen.h"
#include "ui/notices/NotificationDotUtil.h"

using namespace testing;

namespace {

// The name of the schedule that SetEvent writes and EnterEvent asks for; the switch finds the
// event only if both use the same.
constexpr const char* FAIR = "001;fair_event";

/// A grant of gems whose name is its plain word, since no text stands under that word.
std::shared_ptr<InboxItemModel> Item(const std::string& name, std::vector<std::string> tags = {}) {
    auto item = std::make_shared<InboxItemModel>();
    item->reward = std::make_shared<ResourceReward>("Premium", 5);
    item->customName = name;
    item->tags = std::move(tags);
    // The time comes from the running game, so the game has to be started before an item is made.
    item->awardTimestamp = TimeManager::instance().GetServerTime();
    return item;
}

/// Gems whose icon is what the test says.
class IconReward : public ResourceReward {
public:
    // Everything but the icon is an ordinary grant of 5 gems, so a cell differs from its
    // neighbours in nothing else.
    explicit IconReward(Sprite icon) : ResourceReward("Premium", 5), m_icon(std::move(icon)) {}
    Sprite GetIcon() const override { return m_icon; }

private:
    Sprite m_icon;
};

class InboxViewsTest : public InterfaceTest {
protected:
    /// Starts the game with the operators' document holding these items, as they write it.
    void StartWithOperatorsItems(const std::vector<Json>& items) {
        // The document is filed under the player's account, which has to exist first. Start comes
        // after it is stored, so that the game reads it.
        Launch();
        LocalBackend& backend = local().backend;
        Json list = Json::MakeArray();
        for (const Json& item : items)
            list.Add(item);
        backend.store().SetRecord(backend.account().value(), BackendStore::Access::Player,
                                  InboxManager::ADMIN_INBOX_KEY, Json::MakeObject({{"inboxItems", list}}).Dump(), 0);
        Start();
    }
    // The item as the backend would hold it, not as an object of the game. The tag for events is
    // added to the operators' own, never put in its place.
    static Json OperatorsItem(const std::string& name, bool forEvent = false) {
        Json tags = Json::MakeArray({"AdminGrant"});
        if (forEvent)
            tags.Add("GrantToEvent");
        return Json::MakeObject(
            {{"reward", Json::MakeObject({{"$type", "ResourceReward"}, {"resourceName", "Premium"}, {"amount", 5}})},
             {"tags", tags},
             {"customName", name},
             {"awardTimestamp", 1}});
    }

    /// A live event running now, which plays the main game over again from a save of its own.
    void SetEvent() {
        Json fair = Json::MakeObject({{"name", "Fair"}});
        // Each domain of the event with the stem of the main game's config file for it. The two
        // are not always the same word: "loot" goes with "Loots".
        const std::pair<const char*, std::string> domains[] = {
            {"abilities", "Abilities"}, {"idle", "Idle"},       {"investments", "Investments"},
            {"items", "Items"},         {"loot", "Loots"},      {"prestige", "Prestige"},
            {"resources", "Resources"}, {"rewards", "Rewards"}, {"session", "Session"},
            {"shop", "Shop"},           {"traits", "Traits"},   {"trophies", "Trophies"},
            {"tutorials", "Tutorials"}, {"workers", "Workers"}};
        // Copies the main game's file under the event's name and points the template at the copy.
        // For "abilities" the text of AbilitiesConfig.json becomes "user_events/FairAbilities",
        // and the template gets "FairAbilities". A file that cannot be read counts as an empty
        // config.
        for (const auto& [domain, name] : domains) {
            const auto text = ReadWholeFile(ProgramFolder() / "assets/data/config" / (name + "Config.json"));
            SetConfig("user_events/Fair" + name, text.value_or("{}"));
            fair.Set(domain, "Fair" + name);
        }
        // Running from 2020 to 2099, so the event is live under any ordinary clock.
        const Json schedule = Json::Parse(fmt::format(R"({{"name": "{}", "templateName": "Fair", "prereqs": [
            {{"$type": "StartPrerequisite", "date": "2020-01-01T00:00:00Z"}},
            {{"$type": "EndPrerequisite", "date": "2099-01-01T00:00:00Z"}}]}})",
                                                      FAIR));
        SetConfig("UserEventsConfig",
                  Json::MakeObject({{"templates", Json::MakeArray({fair})}, {"schedules", Json::MakeArray({schedule})}})
                      .Dump());
    }
    void EnterEvent() {
        GameManager& manager = GameManager::instance();
        const RoutineHandle run = manager.StartRoutine(manager.SwitchModeToUserEvent(FAIR));
        // Waits for the routine as well as for readiness, since the game may still be ready in the
        // old mode when the switch begins.
        ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
        ASSERT_EQ(GameManager::CurrentMode(), GameMode::UserEvent);
        // Closes whatever the entry has opened, so that the inbox is the only dialog a test deals
        // with.
        views().CloseAllDialogs();
        Settle();
    }
    void TapClaim(const InboxDialog& dialog, const std::shared_ptr<InboxItemModel>& item) {
        const InboxCell* cell = dialog.GetCell(item);
        ASSERT_NE(cell, nullptr);
        // Taps the screen at a point where the button can be reached, so a button that is covered
        // fails the test, which a direct call of its handler would not.
        game().TapAt(Sight::ReachablePoint(*cell->node().FindDescendant("ClaimButton")).value());
        Settle();
    }

    // The dialog belongs to the view manager; the reference is good only until the dialog is
    // closed.
    InboxDialog& Open() {
        InboxDialog* dialog = DialogHelper::DisplayInboxDialog();
        Settle();
        return *dialog;
    }
    // In the order of the cells, which is what the tests on sorting compare.
    static std::vector<std::string> Names(const InboxDialog& dialog) {
        std::vector<std::string> names;
        for (const InboxCell* cell : dialog.GetCells())
            names.push_back(cell->nameText->text);
        return names;
    }
    static InboxManager& inbox() { return InboxManager::instance(); }
    /// The first button of the More screen that is shown.
    MoreButtonCell& InboxButton() {
        // Works only while the More screen is the active one; the buttons lie in groups, so this
        // is the first of the first group.
        const MoreScreen& screen = *views().activeScreen()->As<MoreScreen>();
        return *screen.moreButtonsCellLayout->GetCell(0)->moreButtonCellLayout->GetCell(0);
    }
};

TEST_F(InboxViewsTest, TheEmptyTextShowsAndClaimAllRestsExactlyWhileTheListIsEmpty) {
    Start();
    InboxDialog& dialog = Open();
    EXPECT_THAT(Names(dialog), IsEmpty());
    EXPECT_TRUE(dialog.emptyText->node().activeInHierarchy());
    ASSERT_TRUE(dialog.claimAllButton);
    EXPECT_FALSE(dialog.claimAllButton->interactable) << "nothing to claim";

    // Added behind the open dialog's back, so the cell can appear only if the dialog listens to
    // the inbox.
    const auto gift = Item("Lantern");
    inbox().AddInboxItem(gift, InboxType::Default);
    Settle();
    EXPECT_THAT(Names(dialog), ElementsAre("Lantern")) << "a grant that arrives while the list is open shows at once";
    EXPECT_FALSE(dialog.emptyText->node().activeInHierarchy());
    EXPECT_TRUE(dialog.claimAllButton->interactable);

    TapClaim(dialog, gift);
    EXPECT_THAT(Names(dialog), IsEmpty());
    // Asks about the text alone, not its parents, because the rewards dialog now lies over the
    // list.
    EXPECT_TRUE(dialog.emptyText->node().activeSelf());
    EXPECT_FALSE(dialog.claimAllButton->interactable);
    EXPECT_TRUE(views().IsActiveDialog("RewardsConfirmDialog")) << "every claim shows what it gave";
}

TEST_F(InboxViewsTest, ACellShowsTheIconOfItsRewardOnlyWhenThereIsOne) {
    Start();
    inbox().AddInboxItem(Item("Lantern"), InboxType::Default);
    InboxCell& cell = *Open().GetCells().front();
    // A real icon is needed for the first and last rows; without one they would prove nothing.
    const Sprite gems = cell.inboxItem->reward->GetIcon();
    ASSERT_NE(gems, nullptr);
    const struct {
        Sprite icon;
        bool shown;
    } cases[] = {{gems, true}, {nullptr, false}, {SpriteManager::instance().missingSprite, false}, {gems, true}};
    for (const auto& [icon, shown] : cases) {
        auto item = Item("Lantern");
        item->reward = std::make_shared<IconReward>(icon);
        cell.Populate(item);
        EXPECT_EQ(cell.iconImage->node().activeSelf(), shown);
        if (shown)
            EXPECT_EQ(cell.iconImage->sprite, icon);
    }
}

TEST_F(InboxViewsTest, TheMainGameListsTheOperatorsItemsFirstAndNoneThatIsMeantForAnEvent) {
    StartWithOperatorsItems({OperatorsItem("Banner"), OperatorsItem("Ribbon", true)});
    inbox().AddInboxItem(Item("Lantern"), InboxType::Default);
    InboxDialog& dialog = Open();
    // The Ribbon is tagged for an event, so the main game leaves it out. The Lantern arrived later
    // and stands in another inbox, behind the operators' items.
    EXPECT_THAT(Names(dialog), ElementsAre("Banner", "Lantern"));

    // The same rule holds for an item that arrives while the list is open: the Bunting gets no
    // cell, the Kettle does.
    inbox().AddInboxItem(Item("Bunting", {InboxTag::ADMIN_GRANT, InboxTag::GRANT_TO_EVENT}), InboxType::Admin);
    inbox().AddInboxItem(Item("Kettle"), InboxType::Default);
    Settle();
    EXPECT_THAT(Names(dialog), ElementsAre("Banner", "Lantern", "Kettle"));

    dialog.ClaimAll();
    Settle();
    EXPECT_THAT(Names(dialog), IsEmpty()) << "the claimed items leave the list as they are claimed";
}

TEST_F(InboxViewsTest, ALiveEventListsTheOperatorsItemsAndItsOwnAndLosesTheCellOfAClaimedOperatorsItem) {
    // The event has to be in the configuration before the game starts and reads it.
    SetEvent();
    StartWithOperatorsItems({OperatorsItem("Banner"), OperatorsItem("Ribbon", true)});
    inbox().AddInboxItem(Item("Lantern"), InboxType::Default);
    EnterEvent();
    inbox().AddInboxItem(Item("Garland"), InboxType::UserEvent);
    InboxDialog& dialog = Open();
    EXPECT_THAT(Names(dialog), ElementsAre("Banner", "Garland"));

    // Three arrivals, one for each inbox. The main game's Kettle gets no cell during the event;
    // the others join at the end in the order they came, so the Pennant stands last, although a
    // newly opened list puts the operators' items first.
    inbox().AddInboxItem(Item("Kettle"), InboxType::Default);
    inbox().AddInboxItem(Item("Bunting"), InboxType::UserEvent);
    inbox().AddInboxItem(Item("Pennant", {InboxTag::ADMIN_GRANT}), InboxType::Admin);
    Settle();
    EXPECT_THAT(Names(dialog), ElementsAre("Banner", "Garland", "Bunting", "Pennant"))
        << "an operators' gift is listed in both modes, so one that arrives gets its cell";

    // A claimed gift of the operators stays in their document with a stamp, so its cell has to go
    // because of the claim, not because the item left its inbox.
    TapClaim(dialog, dialog.GetCells().front()->inboxItem);
    EXPECT_THAT(Names(dialog), ElementsAre("Garland", "Bunting", "Pennant"));
}

TEST_F(InboxViewsTest, ClaimAllInALiveEventClaimsWhatItsListShowsEachGiftInTheSaveItWasGivenFor) {
    SetEvent();
    // Workers are counted in each save apart: a grant shows in the save it landed in.
    const auto workers = [](const std::string& name, double amount, InboxType type) {
        auto item = Item(name, type == InboxType::Admin ? std::vector<std::string>{InboxTag::ADMIN_GRANT}
                                                        : std::vector<std::string>{});
        // Replaces the gems that Item gives, since the test has to tell the two saves apart.
        item->reward = std::make_shared<ResourceReward>("Workers", amount);
        inbox().AddInboxItem(item, type);
        return item;
    };
    // The document is stored even with no items in it, so there is an operators' inbox for the
    // Banner to join.
    StartWithOperatorsItems({});
    EnterEvent();
    ResourceManager& resources = ResourceManager::instance();
    // Both counts are taken before any item is added, so the sums below show just what each claim
    // gave.
    const double home = resources.GetResourceAmount("Workers", GameMode::Default);
    const double fair = resources.GetResourceAmount("Workers", GameMode::UserEvent);
    const auto lantern = workers("Lantern", 5, InboxType::Default);
    workers("Garland", 3, InboxType::UserEvent);
    workers("Banner", 7, InboxType::Admin);
    InboxDialog& dialog = Open();
    ASSERT_THAT(Names(dialog), ElementsAre("Banner", "Garland"));

    dialog.ClaimAll();
    Settle();
    EXPECT_THAT(Names(dialog), IsEmpty());
    // The operators' gift is the main game's, the event's own is the event's; the main game's gift, not shown
    // here, waits for the main game.
    EXPECT_EQ(resources.GetResourceAmount("Workers", GameMode::Default), home + 7);
    // Claimed during the event, the 7 still went home and only the 3 stayed here. Paying
    // everything into the current mode would have given the event 10.
    EXPECT_EQ(resources.GetResourceAmount("Workers", GameMode::UserEvent), fair + 3);
    EXPECT_FALSE(lantern->IsClaimed());
    EXPECT_THAT(*inbox().GetInbox(InboxType::Default), Contains(lantern));

    views().CloseAllDialogs();
    GameManager& manager = GameManager::instance();
    const RoutineHandle back = manager.StartRoutine(manager.SwitchModeToDefault());
    // As on the way in, readiness alone could still be that of the mode being left.
    ASSERT_TRUE(game().WaitUntil([&] { return !back.running() && GameManager::IsReady(); }));
    views().CloseAllDialogs();
    Settle();
    InboxDialog& home_ = Open();
    EXPECT_THAT(Names(home_), ElementsAre("Lantern"));
    home_.ClaimAll();
    Settle();
    // The 7 came from the claim during the event and the 5 from the Lantern now, so the gift that
    // was left waiting is paid once and in full.
    EXPECT_EQ(resources.GetResourceAmount("Workers", GameMode::Default), home + 7 + 5);
}

TEST_F(InboxViewsTest, TheMoreScreenOpensTheInboxFromItsFirstButtonAndBothBadgesAskTheInbox) {
    Start();
    // The board's way to the More screen carries the badge of what waits there.
    const ::Ref<Node> moreButton = Sight::FindReachable("SettingsButton").node->FindChild("Badge");
    // Nothing forces the badges here, so each check first gives them six seconds to ask the inbox
    // on their own.
    game().Wait(6);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(moreButton.get()));
    inbox().AddInboxItem(Item("Lantern"), InboxType::Default);
    game().Wait(6);
    EXPECT_TRUE(NotificationDotUtil::HasVisibleNotificationDot(moreButton.get()));

    game().Tap("SettingsButton");
    Settle();
    // The position is checked by the button's id before the tap below relies on it.
    ASSERT_EQ(InboxButton().GetId(), "InboxButton");
    game().Wait(6);
    EXPECT_TRUE(NotificationDotUtil::HasVisibleNotificationDot(&InboxButton().node()));
    game().TapAt(Sight::ReachablePoint(InboxButton().node()).value());
    Settle();
    ASSERT_TRUE(views().IsActiveDialog("InboxDialog"));
    auto& dialog = *views().activeDialog()->As<InboxDialog>();
    EXPECT_THAT(Names(dialog), ElementsAre("Lantern"));

    TapClaim(dialog, dialog.GetCells().front()->inboxItem);
    views().CloseAllDialogs();
    game().Wait(6);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(&InboxButton().node()));
    // Leaves the More screen for the board, whose badge was lit before and has to notice the claim
    // made elsewhere.
    views().UnloadActiveScreen();
    game().Wait(6);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(moreButton.get()));
}

} // namespace

TEST_F(InboxViewsTest, ANewPlayerFindsTheOperatorsWelcomeGiftAndClaimsIt) {
    // The gifts are handed to the backend before the start, so the new player finds the welcome on
    // the first visit.
    SendGiftsAsShipped();
    Start();
    InboxDialog& dialog = Open();
    ASSERT_THAT(Names(dialog), ElementsAre("Welcome gift"));
    // Counted after the start, so that gems a new player begins with do not enter into the 50.
    const double gems = ResourceManager::instance().GetResourceAmount("Premium");
    TapClaim(dialog, dialog.GetCells().front()->inboxItem);
    views().CloseAllDialogs();
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Premium"), gems + 50);
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
    // Claimed, it does not come again.
    Launch();
    Settle();
    // The gifts are still being sent after this launch, so it is the stored claim that keeps the
    // welcome from being offered again.
    EXPECT_FALSE(inbox().HasUnclaimedInboxItems());
}

TEST_F(InboxViewsTest, EachShippedGiftOfTheOperatorsIsNamedAndGivesSomething) {
    SendGiftsAsShipped();
    // A player who comes with a town at the last level has all the gifts due at once.
    Launch([] { StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 12}})"); });
    Settle();
    views().CloseAllDialogs();
    const InboxItems* gifts = inbox().GetInbox(InboxType::Admin);
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->size(), 10) << "the welcome and one for each town from the fourth";
    // Inserting a title that is already there reports false, which is how two gifts of the same
    // name are found.
    std::set<std::string> titles;
    for (const auto& gift : *gifts) {
        SCOPED_TRACE(gift->customName);
        // Asks for the text itself, because an item whose custom name has none is shown under the
        // plain word, and the check on the titles would not notice.
        EXPECT_TRUE(LocalizationManager::instance().HasText("InboxItemName_" + gift->customName));
        // Each town's gift names its town, so that a row of them in the mailbox tells them apart.
        EXPECT_TRUE(titles.insert(gift->LocalizeName()).second) << gift->LocalizeName();
        const double gems = ResourceManager::instance().GetResourceAmount("Premium");
        // Claiming inside the loop does not disturb it, since the operators' gifts stay in the
        // list once claimed.
        const auto grant = inbox().ClaimInboxItemInternal(gift, false);
        ASSERT_TRUE(grant);
        EXPECT_FALSE(grant->refused);
        // Counted afresh for each gift, so one that gives nothing cannot hide behind the gems of
        // another.
        EXPECT_GT(ResourceManager::instance().GetResourceAmount("Premium"), gems);
    }
    log.TakeWarnings();
}
