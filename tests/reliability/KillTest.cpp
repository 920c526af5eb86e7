// The process dies by SIGKILL at random moments; what it was told had been saved must be there afterwards.
#include "ads/gacha/GachaBoxManager.h"
#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/text/LocalizationManager.h"
#include "reliability/PlayTest.h"
#include "reliability/Victim.h"
#include "services/session/SessionManager.h"
#include "state/items/ItemManager.h"
#include "state/user/UserManager.h"

namespace {

const std::string SERIAL = "saveSerial";
/// From there on a prestige takes hours, so a new player takes over.
constexpr int LAST_LEVEL = 4;
/// What the operators give: an item that nothing else grants, so that the save counts the claims that it holds.
const std::string KEEPSAKE = "Keepsake";
/// Turns between two looks at the inbox.
constexpr int CLAIM_TURNS = 15;
/// What a gacha box grants: an item that nothing else grants, so that the save counts the pulls that it holds. The box
/// is free, and never empties.
const std::string TOKEN = "Token";
const std::string BOX = "Tokens";
constexpr int PULL_TURNS = 10;
/// Turns between two credits that the offer wall sends, one "Premium" each.
constexpr int CREDIT_TURNS = 40;
/// What a rewarded video of the fixture grants: an item that nothing else grants, so that the save counts the views
/// that it holds.
const std::string REEL = "Reel";
const std::string VIDEO = "ReelVideo";
constexpr int VIDEO_TURNS = 30;
/// The victim's own count of the credits the player claimed from the inbox, saved with the claims.
const std::string CLAIMED_CREDITS = "claimedCredits";

enum class Moment { Start, Play, Save, Prestige, Claim, Pull, Credit, Video, Count };

/// Of the victim's turns, for it to get to its moment: far more than the slowest, a prestige, takes.
constexpr long MOST_TURNS = 20'000;

/// What the victim has got to.
struct Report : VictimProgress {
    std::atomic<int> savedSerial = 0;
    std::atomic<int> savedLevel = 0;
    /// The operators' gifts claimed before the last acknowledged save began.
    std::atomic<int> savedClaims = 0;
    /// Likewise, the gacha pulls.
    std::atomic<int> savedPulls = 0;
    /// The offer wall's credits that have reached the inbox, and those given to the service to send: the service sends
    /// each once, so none may be lost once the game has it, nor granted twice.
    std::atomic<int> postedCredits = 0;
    std::atomic<int> sentCredits = 0;
    /// The videos watched before the last acknowledged save began, and those that began to play at all: each may
    /// grant once.
    std::atomic<int> savedVideos = 0;
    std::atomic<int> startedVideos = 0;
};

class KillTest : public PlayTest {
protected:
    KillTest() {
        Json items = Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/ItemsConfig.json").value());
        items.Find("items")->Add(Json::MakeObject({{"name", KEEPSAKE}, {"type", "Simple"}}));
        items.Find("items")->Add(Json::MakeObject({{"name", TOKEN}, {"type", "Simple"}}));
        items.Find("items")->Add(Json::MakeObject({{"name", REEL}, {"type", "Simple"}}));
        SetConfig("ItemsConfig", items.Dump());
        // Named, for the player sees the gift in the inbox.
        files[LocalizationManager::TABLE_FILE] =
            ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value() +
            "ItemName_Keepsake,Keepsake,Andenken,纪念品\nItemName_Reel,Reel,Filmrolle,胶卷\n";
        Json videos =
            Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/RewardVideosConfig.json").value());
        videos.Find("rewardVideos")
            ->Add(Json::Parse(
                R"({"name": "ReelVideo", "rewards": [{"$type": "ItemReward", "name": "Reel", "count": 1}]})"));
        SetConfig("RewardVideosConfig", videos.Dump());
        SetConfig("GachaBoxesConfig", R"({"gachaBoxFiles": ["Tokens"]})");
        SetConfig("gacha_boxes/Tokens", R"({"name": "Tokens", "boxItems": [{"name": "Token", "rarity": "Common",
            "count": 1000000, "reward": {"$type": "ItemReward", "name": "Token", "count": 1}}]})");
    }

    /// Plays, numbering its saves, until it is killed. An error ends it by itself.
    void BeVictim(Moment moment) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch([&] { report->atMoment = moment == Moment::Start; });
            // Once the launch has posted the credits that the save lacks.
            game().Step(2);
            report->postedCredits = report->sentCredits = StoredCredits();
            report->startedVideos = m_videos = ItemManager::instance().GetItemCount(REEL);
            local().ads.answer = VideoAnswer::Watch;
            struct Watch : Tracked {
            } watch;
            watch.Listen(InboxManager::inboxItemAddedEvent, [&](const auto& item, InboxType) {
                if (IsCredit(*item)) {
                    ++report->postedCredits;
                    // Killed while the game may still be saving it.
                    report->atMoment = report->atMoment || moment == Moment::Credit;
                }
            });
            watch.Listen(InboxManager::inboxItemClaimedEvent, [](const auto& item, InboxType) {
                if (IsCredit(*item))
                    UserManager::instance().IncrementCounter(CLAIMED_CREDITS);
            });
            Autoplayer player(game());
            for (int turn = 0; log.errors.empty(); ++turn) {
                if (turn % VIDEO_TURNS == 15 && settled()) {
                    ++report->startedVideos;
                    if (!RewardVideoManager::instance().TryDisplayRewardVideo(
                            VIDEO, [&](const std::string&, bool watched) {
                                m_videos += watched;
                                report->atMoment = report->atMoment || (watched && moment == Moment::Video);
                            }))
                        --report->startedVideos;
                }
                if (turn % CREDIT_TURNS == 25 && settled()) {
                    ++report->sentCredits;
                    local().ads.AddCredit(Json::MakeObject({{"credits", 1}}));
                    AdPlatformManager::instance().PollOfferWall();
                }
                if (turn % CLAIM_TURNS == 0 && ClaimOperatorsGift(GIFT)) {
                    ++m_claims;
                    report->atMoment = report->atMoment || moment == Moment::Claim;
                }
                if (turn % PULL_TURNS == 0 && settled() &&
                    Boxes().PullGachaBox(Boxes().GetGachaBoxConfig(BOX), 1) == 1) {
                    ++m_pulls;
                    report->atMoment = report->atMoment || moment == Moment::Pull;
                }
                if (settled())
                    SaveNextSerial(moment == Moment::Save);
                const bool inPrestige = !settled() || level() >= LAST_LEVEL;
                report->atMoment = report->atMoment || (moment == Moment::Prestige
                                                            ? inPrestige
                                                            : moment != Moment::Claim && moment != Moment::Pull &&
                                                                  moment != Moment::Credit && moment != Moment::Video);
                player.TakeTurn();
                report->now = game().clock().UnixTime();
                report->turns = turn;
                report->gaveUp = report->gaveUp || turn > MOST_TURNS;
                report->atMoment = report->atMoment || report->gaveUp;
            }
        });
    }

    void SaveNextSerial(bool atOnce) {
        SessionManager& session = SessionManager::instance();
        if (session.isSaveQueued() || session.savingUser())
            return;
        const Action acknowledge = [this, serial = UserManager::instance().IncrementCounter(SERIAL), level = level(),
                                    claims = m_claims, pulls = m_pulls, videos = m_videos] {
            report->savedLevel = level;
            report->savedSerial = serial;
            report->savedClaims = claims;
            report->savedPulls = pulls;
            report->savedVideos = videos;
        };
        if (atOnce)
            session.SaveUserImmediately(acknowledge);
        else
            session.SaveUser(acknowledge);
    }

    /// False when the victim ended in any other way.
    bool PlayAndKill(Moment moment) {
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment); }, m_random, 150'000);
        options.now = std::max<double>(options.now, report->now);
        return killed;
    }

    void StartAnotherPlayer() {
        std::filesystem::remove_all(options.game.dataFolder);
        report->savedSerial = report->savedLevel = report->savedClaims = report->savedPulls = 0;
        report->postedCredits = report->sentCredits = report->savedVideos = report->startedVideos = 0;
        ++options.seed;
    }

    /// The operators' gifts that the stored document marks claimed.
    int StoredClaims() {
        const Json document = Json::Parse(StoredSave::Read(InboxManager::ADMIN_INBOX_KEY).empty()
                                              ? "{}"
                                              : StoredSave::Read(InboxManager::ADMIN_INBOX_KEY));
        if (!document["inboxItems"].isArray())
            return 0;
        return static_cast<int>(std::ranges::count_if(
            document["inboxItems"].items(), [](const Json& gift) { return gift["claimTimestamp"].IntOr(0) > 0; }));
    }

    static GachaBoxManager& Boxes() { return GachaBoxManager::instance(); }
    /// The pulls that the stored box counts.
    static int StoredPulls() {
        const auto box = Boxes().GetGachaBox(BOX);
        return box ? box->GetTotalPullAmount() : 0;
    }

    static bool IsCredit(const InboxItemModel& item) {
        return std::ranges::find(item.tags, OfferWallManager::CREDIT_REWARD_TAG) != item.tags.end();
    }
    /// The offer wall's credits that the save holds: in the inbox, or claimed from it.
    static int StoredCredits() {
        int credits = UserManager::instance().GetCounter(CLAIMED_CREDITS);
        if (const InboxItems* inbox = InboxManager::instance().GetInbox(InboxType::Default))
            credits +=
                static_cast<int>(std::ranges::count_if(*inbox, [](const auto& item) { return IsCredit(*item); }));
        return credits;
    }

    SharedReport<Report> report;

private:
    static inline const std::string GIFT = R"({"$type": "ItemReward", "name": "Keepsake", "count": 1})";

    Random m_random{7};
    int m_claims = 0;
    int m_pulls = 0;
    /// Watched, counting those that the save held at the launch.
    int m_videos = 0;
};

TEST_F(KillTest, EveryNextLaunchLoadsAtLeastTheLastAcknowledgedSave) {
    int highestSerial = 0;
    int highestClaims = 0;
    int highestPulls = 0;
    int highestCredits = 0;
    int highestVideos = 0;
    for (int round = 0; round < (IsLongRun() ? 200 : int(Moment::Count)); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(PlayAndKill(Moment(round % int(Moment::Count))));
        ASSERT_FALSE(report->gaveUp) << "the victim never got to its moment";

        Launch();
        ASSERT_TRUE(GameManager::IsReady());
        ASSERT_GE(UserManager::instance().GetCounter(SERIAL), report->savedSerial);
        ASSERT_GE(level(), report->savedLevel);
        // A claim and its gift are stored together or not at all.
        ASSERT_EQ(ItemManager::instance().GetItemCount(KEEPSAKE), StoredClaims());
        ASSERT_GE(StoredClaims(), report->savedClaims);
        // So are a pull and what it granted.
        ASSERT_EQ(ItemManager::instance().GetItemCount(TOKEN), StoredPulls());
        ASSERT_GE(StoredPulls(), report->savedPulls);
        // Every credit that the service sent reaches the save, once: those that the save lacks on the first frames.
        game().Step(2);
        ASSERT_GE(StoredCredits(), report->postedCredits);
        ASSERT_LE(StoredCredits(), report->sentCredits);
        highestCredits = std::max(highestCredits, StoredCredits());
        // A watched video's reward is kept once it is acknowledged, and never comes twice.
        ASSERT_GE(ItemManager::instance().GetItemCount(REEL), report->savedVideos);
        ASSERT_LE(ItemManager::instance().GetItemCount(REEL), report->startedVideos);
        highestVideos = std::max<int>(highestVideos, report->savedVideos);
        highestPulls = std::max<int>(highestPulls, report->savedPulls);
        highestClaims = std::max<int>(highestClaims, report->savedClaims);
        highestSerial = std::max<int>(highestSerial, report->savedSerial);
        const bool finished = level() >= LAST_LEVEL;
        Kill();
        if (finished)
            StartAnotherPlayer();
    }
    EXPECT_GT(highestSerial, 0) << "no save was ever acknowledged";
    EXPECT_GT(highestClaims, 0) << "no claim was ever saved";
    EXPECT_GT(highestPulls, 0) << "no pull was ever saved";
    EXPECT_GT(highestCredits, 0) << "no credit was ever saved";
    EXPECT_GT(highestVideos, 0) << "no video's reward was ever saved";
}

} // namespace
