// The inbox empty and with gifts of each kind, the chests that its grants are revealed in, and its button's badge.
#include "framework/time/TimeManager.h"
#include "playtest/gallery/Gallery.h"
#include "production/rewards/TimeWarpReward.h"
#include "rewards/ItemReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "services/inbox/InboxManager.h"
#include "services/inbox/views/InboxDialog.h"
#include "ui/menus/MoreScreen.h"
#include "ui/notices/NotificationDotUtil.h"

namespace {

/// Two days ago, well inside the month that the inbox keeps an item.
constexpr int AGE_SECONDS = 2 * 86'400;

// Takes the unused game so that it can serve both as an entry's `close` and as the first step of
// its opening. An inbox that answers no list is read as an empty one, and the loop then does
// nothing. `value_or` hands back a list of its own, which the removals leave alone.
void EmptyInbox(Playtest&) {
    InboxManager& inbox = InboxManager::instance();
    for (const auto& item : inbox.GetUnclaimedInboxItems().value_or(InboxItems()))
        inbox.RemoveInboxItem(item);
}

// Puts an item straight into the inbox, as yet unclaimed; its reward is only carried, not applied.
// An entry that calls this has `EmptyInbox` as its `close`, or the gift would show in later
// pictures.
void Gift(InboxType type, std::shared_ptr<IReward> reward, std::vector<std::string> tags, std::string prefab = {},
          std::string customName = {}) {
    auto item = std::make_shared<InboxItemModel>();
    item->reward = std::move(reward);
    item->tags = std::move(tags);
    item->prefab = std::move(prefab);
    item->customName = std::move(customName);
    // Counted back from the server's time, so the age is the same on every run: at a server time
    // of 1,000,000 the stamp is 1,000,000 - 172,800 = 827,200.
    item->awardTimestamp = TimeManager::instance().GetServerTime() - AGE_SECONDS;
    InboxManager::instance().AddInboxItem(item, type);
}

const GalleryEntry EMPTY(
    "InboxDialog_Empty",
    [](Playtest& game) {
        EmptyInbox(game);
        DialogHelper::DisplayInboxDialog();
    },
    EmptyInbox);

const GalleryEntry GIFTS(
    "InboxDialog",
    [](Playtest& game) {
        EmptyInbox(game);
        // The four gifts differ in what they leave out: this one has a chest and a custom name,
        // the next two a chest alone, and the last neither.
        Gift(InboxType::Default, std::make_shared<ResourceReward>("Premium", 50),
             {InboxTag::ADMIN_GRANT, InboxTag::RESOURCE}, "Chest_InboxAdmin", "WelcomeGift");
        Gift(InboxType::Default, std::make_shared<TimeWarpReward>(4 * 3'600), {InboxTag::ADMIN_GRANT},
             "Chest_InboxAdmin");
        Gift(InboxType::Default, std::make_shared<WorkerCardReward>("Hazel", 5), {InboxTag::EVENT_REWARD},
             "Chest_InboxEvent");
        Gift(InboxType::Default, std::make_shared<ItemReward>("GuildCharter", 1), {InboxTag::ITEM});
        DialogHelper::DisplayInboxDialog();
    },
    EmptyInbox);

const GalleryEntry BADGE(
    "MoreScreen_InboxGift",
    [](Playtest& game) {
        EmptyInbox(game);
        Gift(InboxType::Default, std::make_shared<ResourceReward>("Premium", 50), {InboxTag::ADMIN_GRANT});
        ViewManager& views = ViewManager::instance();
        views.LoadScreen<MoreScreen>();
        // A badge first asks a few seconds into a run, which may not have passed yet.
        game.WaitUntil(
            [&] {
                // Looked up anew at each poll, as the screen may not be up yet: a missing screen
                // or button counts as not ready.
                const BaseScreen* screen = views.activeScreen();
                const Node* button = screen ? screen->node().FindDescendant(MoreScreen::INBOX_BUTTON) : nullptr;
                return button && NotificationDotUtil::HasVisibleNotificationDot(button);
            },
            10);
    },
    EmptyInbox);

// Grants the reward for real, without passing through the inbox, and shows what the grant answers
// rather than the reward handed in. Whatever the grant changes is for the entry's `close` to set
// back.
void Reveal(Playtest& game, const char* chest, std::shared_ptr<IReward> reward) {
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = RewardHelper::GetAppliedRewards(RewardHelper::ApplyRewards({std::move(reward)}));
    options->chestPrefab = Template::Find(chest);
    DialogHelper::DisplayRewardConfirmDialog(options);
    game.Wait(2.6);
}

const GalleryEntry ADMIN_CHEST("InboxDialog_AdminChest", [](Playtest& game) {
    Reveal(game, "Chest_InboxAdmin", std::make_shared<ResourceReward>("Premium", 50));
});

// In the first town, which allows a worker no level past the first: she joins at the town's cap.
const GalleryEntry EVENT_CHEST(
    "InboxDialog_EventChest",
    [](Playtest& game) {
        // Must come before the reveal, which grants the cards: kept afterwards, the state that
        // `close` restores would already hold them.
        KeepTheWorkers(true);
        Reveal(game, "Chest_InboxEvent", std::make_shared<WorkerCardReward>("Hazel", 5));
    },
    [](Playtest&) { KeepTheWorkers(false); });

} // namespace
