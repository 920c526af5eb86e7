#pragma once

#include "engine/assets/AssetSource.h"
#include "platform/LocalServices.h"
#include "playtest/Playtest.h"
#include "playtest/StoredSave.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

/// A schedule of the events' configuration, running from `start` to `end` (in seconds since the epoch); `members` are
/// the rest of its members, its template's name first.
std::string EventSchedule(const std::string& name, double start, double end,
                          const std::string& members = R"("templateName": "Fair")");

/// The whole game on a data folder of its own, which it keeps from one launch to the next. An error in the log that
/// the test has not taken fails it. The tutorials are off unless the test clears `options.skipTutorials`.
///
///     SetConfig("ItemsConfig", R"({"items": []})");
///     Launch([] { StoredSave::Write(R"({"counters": {"a": 1}})"); });
///     game().Tap("Accept");
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Fixture assets, laid over the built-in ones from the next launch on.

    /// Replaces a file of "data/config". The name may have a folder, and has no extension.
    void SetConfig(const std::string& name, std::string json) { files[ConfigPath(name)] = std::move(json); }
    /// Merges objects, member by member, into a file of "data/config"; null removes a member.
    void PatchConfig(const std::string& name, const std::string& json);

    /// The timed sale announces itself as it does for a player, not only in the tests that are about it.
    void AnnounceSalesAsShipped();
    /// The operators' news shows at the start as it does for a player, not only in the tests that are about it.
    void ShowNewsAsShipped() { m_newsAsShipped = true; }
    /// The backend's rival players and global tiers are there as they are for a player, not only in the tests that
    /// are about them; otherwise the player is alone on every leaderboard, which has no tiers.
    void MeetRivalsAsShipped() { m_rivalsAsShipped = true; }
    /// The operators send the gifts of their calendar as they do to a player, not only in the tests that are about
    /// them; otherwise they send only what a test gives them.
    void SendGiftsAsShipped() { m_giftsAsShipped = true; }
    /// The expedition is there as it is for a player, with the day's reward offered over the board at each return,
    /// not only in the tests that are about it.
    void OfferTheExpeditionAsShipped();
    /// The live events as shipped, in place of none.
    void OfferTheEventsAsShipped();
    /// Gives an event template the main game's town over again: each of the main game's files for abilities, idle,
    /// investments, prestige, shop, traits, trophies, tutorials, workers and loot, and for `alsoDomains`, as the test
    /// has set it or as shipped, copied to "user_events/<template's name><file>" and named in the template.
    void PlayTheMainTown(Json& eventTemplate, std::initializer_list<std::string> alsoDomains = {});

    /// Quits a game that is running, and starts one at that moment. Returns once it is ready or an alert holds it.
    /// `beforeStart` may use the services.
    void Launch(Action beforeStart = {});
    /// Ends the game as a player would, or as a crash would.
    void Quit();
    void Kill();
    /// Runs a routine of the game's, such as a switch of modes, to its end and until the game is ready.
    void Await(Routine routine);

    /// Once the tutorials let it, the day's first sight of the bare board announces the shop's sale, after the welcome
    /// back of an absence: the player closes the announcement. Nothing when none is queued.
    void PassTheSaleAnnouncement();
    /// The news that is due shows at the first free moment: the player turns its pages to the last and goes on.
    /// Nothing when it is not in front.
    void ReadTheNews();

    Playtest& game() { return m_game.value(); }
    /// The stand-ins of the running game.
    LocalServices& local() { return Service<LocalServices>(); }
    /// The fields of each analytics event of that collection, and the body of each player event of that name, from
    /// this launch and earlier ones.
    std::vector<Json> AnalyticsEvents(std::string_view collection);
    std::vector<Json> PlayerEvents(std::string_view name);

    /// By path.
    MemorySource::Files files;
    Playtest::Options options;
    LogCapture log;
    /// What commands print.
    std::ostringstream output;

private:
    static std::string ConfigPath(const std::string& name) { return "data/config/" + name + ".json"; }

    bool m_newsAsShipped = false;
    bool m_rivalsAsShipped = false;
    bool m_giftsAsShipped = false;
    TemporaryFolder m_folder;
    std::optional<Playtest> m_game;
};
