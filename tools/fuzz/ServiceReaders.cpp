/*
 * Feeds arbitrary bytes to the readers of what outside services send: receipts, offer wall
 * credits, inbox documents, news and leaderboards. Receipts, news and leaderboards are read and
 * checked on the spot. Credits and inbox documents also go through the running game, which is
 * shared between inputs, so those readers clear away what they put into it. A broken promise is
 * thrown by Require, and input that is not JSON ends some of the readers early without a
 * complaint.
 */
#include "fuzz/Readers.h"

#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "fuzz/ReaderSupport.h"
#include "meta/news/NewsManager.h"
#include "platform/LocalServices.h"
#include "platform/backend/Rivals.h"
#include "platform/store/LocalStore.h"
#include "playtest/Playtest.h"
#include "rewards/ResourceReward.h"
#include "services/backend/LeaderboardRecords.h"
#include "services/inbox/InboxManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "ui/core/ViewManager.h"

#include <charconv>
#include <climits>
#include <cmath>

using namespace FuzzSupport;

namespace {

/// The "Premium" of each credit that the main inbox holds, which it then forgets.
std::vector<double> TakeCreditsFromInbox() {
    // Called before a credit is handed over, to drop what earlier inputs left, and again
    // afterwards, to see what this one posted.
    std::vector<double> amounts;
    InboxManager& inbox = InboxManager::instance();
    const InboxItems* items = inbox.GetInbox(InboxType::Default);
    // The conditional yields a copy of the list, or an empty one when there is no inbox. Removing
    // an item below therefore does not disturb the loop, and the copy keeps the item alive.
    for (const auto& item : items ? *items : InboxItems()) {
        if (!item->HasTag(OfferWallManager::CREDIT_REWARD_TAG))
            continue;
        // The cast gives null for a reward of another kind, which the check below then reports
        // before the name is read.
        const auto* gems = dynamic_cast<const ResourceReward*>(item->reward.get());
        Require(gems && gems->resourceName == OfferWallManager::CREDIT_RESOURCE, "a credit posted something else");
        amounts.push_back(gems->amount);
        inbox.RemoveInboxItem(item);
    }
    return amounts;
}

/// The count that a credit's "credits" says, as a number or as its text; none when it says none.
std::optional<double> CountOf(const Json& credit) {
    const Json* credits = credit.isObject() ? credit.Find("credits") : nullptr;
    if (credits && credits->isNumber())
        return credits->AsDouble();
    if (credits && credits->isString()) {
        double value = 0;
        const std::string& text = credits->AsString();
        // The whole text has to be a number: "12" gives 12, while "12x" stops early and gives
        // none. An empty text and one too large for a double come back with an error, and so give
        // none as well.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return std::nullopt;
}

/// Every text in a JSON value, as far down as it goes.
void CollectTexts(const Json& json, std::vector<std::string>& texts) {
    if (json.isString())
        texts.push_back(json.AsString());
    else if (json.isArray())
        for (const Json& item : json.items())
            CollectTexts(item, texts);
    else if (json.isObject())
        for (const auto& [name, member] : json.members()) {
            // A member's name counts as a text too, ahead of what the member holds: an object with
            // "a" holding a list of "b" gives "a", then "b".
            texts.push_back(name);
            CollectTexts(member, texts);
        }
}

} // namespace

void Fuzz::ReadReceipt(std::string_view bytes) {
    const std::string receipt(bytes);
    // A receipt that is taken must also be JSON: the parse below stands in no try, so a text that
    // does not parse would throw and be reported as well.
    if (IAPPlatformManager::IsProductAvailableForSubscriptionManager(receipt)) {
        const Json json = Json::Parse(receipt);
        Require(!json["Store"].StringOr().empty() && !json["Payload"].StringOr().empty(),
                "a receipt without a store or a payload was taken");
    }

    // What the store's catalog throws is `JsonError` alone, for a file of another shape.
    if (const std::optional<Json> catalog = ParseOrNone(bytes)) {
        try {
            StoreCatalog::FromJson(*catalog);
        } catch (const JsonError&) {
        }
    }
}

void Fuzz::ReadOfferWallCredit(std::string_view bytes) {
    std::optional<Json> credit = ParseOrNone(bytes);
    if (!credit || !credit->isObject())
        return;
    Playtest& game = RunningGame();
    // Empties the inbox of earlier credits, so that what is found after the steps can only come
    // from this input.
    TakeCreditsFromInbox();
    const std::optional<double> count = CountOf(*credit);

    // The order matters: the credit is first laid in the local ad service, the poll makes the game
    // ask for it, and the three frames give the game time to post it.
    Service<LocalServices>().ads.AddCredit(*credit);
    AdPlatformManager::instance().PollOfferWall();
    game.Step(3);

    const std::vector<double> posted = TakeCreditsFromInbox();
    // What a credit shows is closed, so that the next one comes to the bare board.
    while (BaseDialog* dialog = ViewManager::instance().activeDialog())
        ViewManager::instance().CloseDialog(dialog);
    // Posting nothing is allowed, as the credit may carry no usable count. Only a second posting
    // breaks the promise.
    Require(posted.size() <= 1, "one credit posted more than once");
    if (!posted.empty()) {
        // A fraction is cut off: a count of 2.9 may post 2. One of 0.5 would be cut to 0, which
        // the next check refuses, so it must not be posted at all. Without a count, any posting is
        // wrong.
        Require(count && std::trunc(*count) == posted.front(),
                "a credit posted another count than the whole credits it carries");
        Require(posted.front() >= 1 && posted.front() <= INT_MAX && posted.front() == std::floor(posted.front()),
                "a credit posted a count that is no whole number above 0");
    }
    // An empty text means that nothing is kept for later; anything else has to be a JSON array.
    const std::string unsaved = PlayerPrefsHelper::GetString(OfferWallManager::UNSAVED_CREDITS_KEY);
    Require(unsaved.empty() || ParseOrNone(unsaved).value_or(Json()).isArray(),
            "the credits kept on the device no longer read");
}

void Fuzz::ReadInbox(std::string_view bytes) {
    // Counts from the level of warnings up, since a refused inbox document is reported as a
    // warning and would not show in a count of errors alone.
    ErrorCount warnings(LogLevel::Warning);
    const auto inbox = InboxModel::Deserialize(bytes);
    if (!inbox)
        return Require(warnings.count > 0, "an inbox document was refused without a warning");
    Require(std::ranges::find(inbox->inboxItems, nullptr) == inbox->inboxItems.end(), "the inbox holds an empty item");

    // The first writing is the reference, not the input, whose layout may differ from what the
    // game writes.
    const std::string written = InboxModel::Serialize(*inbox);
    const auto again = InboxModel::Deserialize(written);
    Require(again != nullptr, "the game wrote an inbox document that it cannot read");
    Require(InboxModel::Serialize(*again) == written, "an inbox document changed by being read");

    // As the running game takes it from the backend: each gift is claimed once, and a copy read again before the
    // claims are written leaves them claimed.
    RunningGame();
    InboxManager& inboxes = InboxManager::instance();
    inboxes.MergeAdminInbox(bytes);
    Require(inboxes.GetInbox(InboxType::Admin) != nullptr, "a document that reads was not taken");
    // A copy of the list as it stands after the first merge, which holds on to these items while
    // later merges change the inbox.
    const InboxItems items = *inboxes.GetInbox(InboxType::Admin);
    InboxItems claimed;
    for (const auto& item : items) {
        // Items that come already claimed, or whose claim is refused, are passed over. Only those
        // claimed here are followed through the second merge.
        if (item->IsClaimed() || !inboxes.ClaimInboxItemInternal(item, false))
            continue;
        Require(item->IsClaimed(), "a claimed gift is not marked claimed");
        Require(!inboxes.ClaimInboxItemInternal(item, false), "a gift was claimed twice");
        claimed.push_back(item);
    }
    // The same document arrives again, still without the claims just made. The merge must keep the
    // very items that were claimed, as a fresh copy would offer each gift once more.
    inboxes.MergeAdminInbox(bytes);
    for (const auto& item : claimed)
        Require(item->IsClaimed() && Contains(*inboxes.GetInbox(InboxType::Admin), item),
                "a claim not yet written was lost when the document was read again");
    for (const auto& item : *inboxes.GetInbox(InboxType::Admin))
        Require(!item->IsClaimed() || !inboxes.ClaimInboxItemInternal(item, false), "a gift was claimed twice");
    // The running game serves the next input too, so the last merge hands it an empty document in
    // place of this one.
    inboxes.MergeAdminInbox({});
}

void Fuzz::ReadNews(std::string_view bytes) {
    const NewsManager::Payload news = NewsManager::ReadPayload(bytes);
    // Both lists are read or neither is. The code below relies on it, testing only the first list
    // before it uses the second.
    Require(news.messages.has_value() == news.crossPromotionMessages.has_value(), "only one list of messages was read");
    if (!news.messages)
        return;
    for (const auto& message : *news.messages)
        Require(message && !message->IsCrossPromotion(), "a cross-promotion is among the ordinary messages");
    for (const auto& message : *news.crossPromotionMessages)
        Require(message && message->IsCrossPromotion(), "an ordinary message is among the cross-promotions");
    if (news.config)
        for (const auto& message : *news.messages) {
            // The period may only be the message's own or the default handed in; a third value
            // would come from neither.
            const int seconds = message->RepeatSeconds(news.config->defaultTimeToRepeatSeconds);
            Require(seconds == message->timeToRepeatSeconds || seconds == news.config->defaultTimeToRepeatSeconds,
                    "a message repeats after a period that nobody set");
        }
}

void Fuzz::ReadLeaderboard(std::string_view bytes) {
    const std::optional<Json> answer = ParseOrNone(bytes);
    if (!answer)
        return;

    // The answer may hold no rows at all, which is no fault. Where there are some, their positions
    // have to match their places in the list, starting at 0.
    if (const auto rows = ParseCloudScriptLeaderboardData(*answer))
        for (std::size_t index = 0; index < rows->size(); ++index) {
            const LeaderboardEntry& row = (*rows)[index];
            Require(row.Position == static_cast<int>(index), "the rows are not numbered in order");
            Require(row.PlayFabId.find('|') == std::string::npos && row.DisplayName.find('|') == std::string::npos,
                    "a row's id or name holds the separator");
        }
    // The result is dropped, as the call only has to come back from any JSON.
    ParseCloudScriptPlayerLeaderboardTier(*answer);

    // As the title data's tiers: what the game reads of them, and the rivals that the backend makes of them.
    const std::string text(bytes);
    const auto tiers = GlobalTierServerDataConfig::Parse(&text);
    const Rivals rivals(1, *answer);
    // The ranks run from one before the first to one past the last, so a size of 0 still tries -1
    // and 0. The limit of 120 keeps the size of 10000 cheap: it stops at rank 119.
    for (int size : {0, 1, 7, 100, 10000})
        for (int rank = -1; rank <= size && rank < 120; ++rank) {
            if (tiers) {
                const int tier = tiers->GetTierIndex(rank, size);
                // Tier 0 passes whatever the top tier's index is, so tiers that give no higher
                // index are not a failure.
                Require(tier == 0 || (tier > 0 && tier <= tiers->GetTopTierIndex()), "a rank is given no tier");
            }
            const int tier = rivals.TierForRank(rank, size);
            Require(tier >= 0 && tier < rivals.tierCount(), "a rival's rank is given no tier");
        }

    std::vector<std::string> names;
    CollectTexts(*answer, names);
    // Keeps at most the first four texts, so that the cost does not grow with the input. Taking
    // the smaller of the two sizes means that the list is never padded with empty names.
    names.resize(std::min<std::size_t>(names.size(), 4));
    // Without tiers from the title data the rivals' own count sets the top, less 1 because tiers
    // are numbered from 0.
    const int topTier = tiers ? tiers->GetTopTierIndex() : rivals.tierCount() - 1;
    for (const std::string& name : names) {
        // A round trip: the tier is written into a statistic's name and has to be read back from
        // it, even when the leaderboard's name is an odd text out of the input. At most 21 tiers,
        // 0 to 20, are tried.
        for (int tier = 0; tier <= std::min(topTier, 20); ++tier)
            Require(Rivals::TierOfStatistic(
                        GlobalTierServerDataConfig::GetTierStatisticName(name, tier, topTier, "1")) == tier,
                    "a tier's statistic does not name its tier");
        const std::vector<LeaderboardEntry> ranking = rivals.AddTo({}, name, std::nullopt, 0, 86400);
        for (std::size_t index = 0; index < ranking.size(); ++index) {
            Require(ranking[index].Position == static_cast<int>(index), "a ranking is not numbered in order");
            // Equal scores may stand next to each other; only a higher one below a lower one
            // breaks the order.
            Require(index == 0 || ranking[index - 1].StatValue >= ranking[index].StatValue,
                    "a ranking is not best first");
        }
    }
}
