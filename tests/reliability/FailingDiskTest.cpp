#include "services/session/SessionTest.h"

#include <fstream>

#include "framework/preferences/PlayerPrefsHelper.h"
#include "support/FaultyDisk.h"
#include "support/LongRun.h"

namespace {

using Fault = FaultyDisk::Fault;
using Lasting = FaultyDisk::Lasting;
using testing::AnyOf;

/// With the backend and without it, for a fault that passes and one that stays.
class FailingDiskTest : public SessionTest, public testing::WithParamInterface<std::tuple<Platform, Lasting>> {
protected:
    FailingDiskTest() {
        options.game.platform = std::get<Platform>(GetParam());
        // The store's ids are Android's and the iPhone's: the editor could not sell the shipped subscriptions.
        if (options.game.platform == Platform::Editor)
            SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
    }
    ~FailingDiskTest() override {
        Kill();
        EXPECT_THAT(log.TakeErrors(), testing::Each(testing::AnyOf(testing::HasSubstr("Cannot save the preferences"),
                                                                   testing::HasSubstr("Cannot use the save"))));
    }

    /// The faults, in kinds that concern the same operations.
    struct Kind {
        const char* name;
        std::vector<Fault> faults;
    };
    static const std::vector<Kind>& Kinds() {
        static const std::vector<Kind> kinds{
            {"writes", {Fault::DiskFull, Fault::IoError}},
            {"reads", {Fault::Unreadable}},
            {"locks", {Fault::LockHeld, Fault::LockError}},
            {"shared memory", {Fault::SharedMemory}},
        };
        return kinds;
    }

    /// Repeats `attempt`, in which `Arm` makes one operation later fail each time, until that one is never reached.
    /// Answers how far it came.
    int ForEachOperation(const Kind& kind, const Action& attempt) {
        bool reached = true;
        for (m_operation = 0; reached && !HasFailure(); m_operation += IsLongRun() || m_operation < 12 ? 1 : 5) {
            reached = false;
            for (const Fault fault : kind.faults) {
                // A short run takes the faults of a kind by turns.
                if (!IsLongRun() && fault != kind.faults[m_operation % kind.faults.size()])
                    continue;
                SCOPED_TRACE(fmt::format("operation {}, fault {}", m_operation, static_cast<int>(fault)));
                m_fault = fault;
                attempt();
                reached = reached || hasFailed();
            }
        }
        return m_operation - 1;
    }

    /// Each operation of each kind in turn: writes, reads, locks and the journal's shared memory.
    void ForEachFailure(const Action& attempt) {
        for (const Kind& kind : Kinds())
            EXPECT_GT(ForEachOperation(kind, attempt), 2) << kind.name;
    }

    void Arm() {
        m_failuresBefore = m_disk.failureCount();
        m_disk.FailAfter(m_operation, m_fault, std::get<Lasting>(GetParam()));
    }
    bool hasFailed() const { return m_disk.failureCount() > m_failuresBefore; }
    /// SQLite itself tries again for some locks that are held a moment elsewhere.
    bool mayBeWaitedOut() const { return m_fault == Fault::LockHeld && std::get<Lasting>(GetParam()) == Lasting::Once; }

    /// The disk's alert is decided and also on the screen, in the player's words.
    bool ShowsTheDiskAlert() {
        if (session().alertKey() != "ConnectionError")
            return false;
        game().Wait(1);
        output.str("");
        game().Run("texts");
        return output.str().find("Your town could not be loaded or saved just now.") != std::string::npos;
    }

    /// Ends the game on the failing disk, and starts it on a sound one.
    void Recover() {
        Kill();
        m_disk.Mend();
        Launch();
        EXPECT_TRUE(game().WaitUntil([] { return GameManager::IsReady() && !session().savingUser(); }));
    }

    /// Spreads the progress over several pages of the database, so that a save written in part would show.
    static std::string Ballast(int value) { return std::string(10'000, static_cast<char>('a' + value % 26)); }
    static void Advance() {
        SetProgress(progress() + 1);
        UserManager::instance().SetTag("ballast", Ballast(progress()));
    }
    static bool IsWhole() { return UserManager::instance().GetTag("ballast") == Ballast(progress()); }

    void StartWithBallast() {
        Launch();
        Advance();
        Launch();
    }

private:
    FaultyDisk m_disk;
    int m_operation = 0;
    Fault m_fault = Fault::IoError;
    int m_failuresBefore = 0;
};

INSTANTIATE_TEST_SUITE_P(, FailingDiskTest,
                         testing::Combine(testing::Values(Platform::Android, Platform::Editor),
                                          testing::Values(Lasting::Once, Lasting::ForGood)),
                         [](const auto& info) {
                             return std::string(GetPlatformName(std::get<Platform>(info.param))) +
                                    (std::get<Lasting>(info.param) == Lasting::Once ? "Once" : "ForGood");
                         });

TEST_P(FailingDiskTest, ASaveIsAcknowledgedAndKeptOrThePlayerIsTold) {
    StartWithBallast();
    ForEachFailure([&] {
        const int before = progress();
        bool acknowledged = false;
        Advance();
        // A setting that changed since the last save leaves the save's pages to be read again.
        PlayerPrefsHelper::SetInt("lastProgress", before);
        Arm();
        session().SaveUserImmediately([&] { acknowledged = true; }, true);
        const bool failed = hasFailed();
        game().WaitUntil([&] { return acknowledged || !session().alertKey().empty(); }, 5);

        const bool retried = GetParam() == std::tuple(Platform::Android, Lasting::Once);
        if (!failed || retried)
            EXPECT_TRUE(acknowledged);
        else if (!mayBeWaitedOut())
            EXPECT_FALSE(acknowledged);
        EXPECT_EQ(session().alertKey(), acknowledged ? "" : "ConnectionError");
        if (!acknowledged)
            EXPECT_TRUE(ShowsTheDiskAlert());
        Recover();
        EXPECT_THAT(progress(), AnyOf(before + 1, acknowledged ? before + 1 : before));
        EXPECT_TRUE(IsWhole());
    });
}

// Closing the database folds its journal in, which overwrites the old save in place.
TEST_P(FailingDiskTest, QuittingLeavesTheOldSaveOrTheNew) {
    StartWithBallast();
    ForEachFailure([&] {
        const int before = progress();
        Advance();
        Arm();
        Quit();
        Recover();
        EXPECT_THAT(progress(), hasFailed() ? AnyOf(before, before + 1) : AnyOf(before + 1, before + 1));
        EXPECT_TRUE(IsWhole());
    });
}

// Minimising saves; a save that fails then must not leave the player to play on unsaved once the game is back.
TEST_P(FailingDiskTest, ASaveThatFailsWhileMinimisedIsToldOnReturn) {
    StartWithBallast();
    ForEachFailure([&] {
        const int before = progress();
        Advance();
        Arm();
        game().Away(60);
        game().Wait(2);
        const bool told = ShowsTheDiskAlert();
        Recover();
        EXPECT_TRUE(progress() == before + 1 || told) << "lost without a word";
        EXPECT_TRUE(IsWhole());
    });
}

TEST_P(FailingDiskTest, AStartNeverMistakesAReturningPlayerForANewOne) {
    StartWithBallast();
    const auto attempt = [&] {
        Quit();
        Arm();
        // Whatever the disk does, the game tells the player in its own words.
        Launch();
        EXPECT_TRUE(GameManager::IsReady() || ShowsTheDiskAlert())
            << session().alertKey() << testing::PrintToString(log.errors);
        EXPECT_NE(session().loadContext(), SessionManager::LoadContext::NewUser);
        Recover();
        EXPECT_EQ(progress(), 2);
        EXPECT_TRUE(IsWhole());
    };
    for (const Kind& kind : Kinds()) {
        const int operations = ForEachOperation(kind, attempt);
        // Without the backend, a start writes nothing.
        if (std::string_view(kind.name) != "writes" || options.game.platform != Platform::Editor)
            EXPECT_GT(operations, 2) << kind.name;
    }
}

TEST_P(FailingDiskTest, ARestartKeepsTheSaveOrThePlayerIsTold) {
    StartWithBallast();
    ForEachFailure([&] {
        const int before = progress();
        Advance();
        Arm();
        session().RestartSession(false, false);
        EXPECT_TRUE(RunThroughRestart() || session().alertKey() == "ConnectionError") << session().alertKey();
        const bool restarted = GameManager::IsReady() && session().alertKey().empty();
        if (restarted)
            EXPECT_EQ(progress(), before + 1);
        Recover();
        EXPECT_THAT(progress(), AnyOf(before + 1, restarted ? before + 1 : before));
        EXPECT_TRUE(IsWhole());
    });
}

// A new player's identity reaches the disk before anything is saved under it, so a town that was acknowledged is
// found again, and one that was not has told the player.
TEST_P(FailingDiskTest, ANewPlayersFirstStartKeepsTheTownOrTellsThePlayer) {
    const std::filesystem::path folders = options.game.dataFolder;
    int start = 0;
    ForEachFailure([&] {
        options.game.dataFolder = folders / fmt::format("new{}", ++start);
        Arm();
        Launch();
        // The alert's button starts again, on a disk that may have mended.
        const bool alerted = !session().alertKey().empty();
        if (alerted) {
            EXPECT_EQ(session().alertKey(), "ConnectionError");
            AcceptAlert();
            EXPECT_TRUE(game().WaitUntil([] { return GameManager::IsReady() || !session().alertKey().empty(); }, 20));
        }
        bool acknowledged = false;
        if (session().alertKey().empty()) {
            EXPECT_TRUE(GameManager::IsReady());
            if (!alerted)
                EXPECT_EQ(session().loadContext(), SessionManager::LoadContext::NewUser);
            Advance();
            session().SaveUserImmediately([&] { acknowledged = true; }, true);
            game().WaitUntil([&] { return acknowledged || !session().alertKey().empty(); }, 5);
            EXPECT_NE(acknowledged, session().alertKey() == "ConnectionError");
        }

        Recover();
        if (acknowledged) {
            EXPECT_NE(session().loadContext(), SessionManager::LoadContext::NewUser);
            EXPECT_EQ(progress(), 2);
            EXPECT_TRUE(IsWhole());
        }
        // However the first start went, the town that the second one saves is the one that the third finds.
        Advance();
        const int saved = progress();
        Quit();
        Launch();
        EXPECT_NE(session().loadContext(), SessionManager::LoadContext::NewUser);
        EXPECT_EQ(progress(), saved);
        EXPECT_TRUE(IsWhole());
    });
}

// With the backend and without it, an empty save is as damaged as one cut short, and no new town is laid over it.
TEST_F(SessionTest, AnEmptySaveIsRefusedAndKept) {
    for (const Platform platform : {Platform::Android, Platform::Editor}) {
        SCOPED_TRACE(GetPlatformName(platform));
        options.game.platform = platform;
        if (platform == Platform::Editor)
            SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
        Launch([] { StoredSave::Write(""); });
        EXPECT_EQ(session().alertKey(), "SaveUnreadable");
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("The stored save is empty."));
        Quit();
        Launch();
        EXPECT_EQ(session().alertKey(), "SaveUnreadable");
        EXPECT_EQ(StoredSave::Read(), "");
        EXPECT_TRUE(PlayerPrefsHelper::HasKey(SessionManager::GetLocalStorageKey({})) || platform != Platform::Editor);
        log.TakeErrors();
    }
}

// A file that cannot be read as a save, whatever the database makes of it, is the unreadable save of the game's own
// alert, in the player's words, and it is kept as it is.
TEST_F(SessionTest, ADamagedDatabaseIsRefusedInThePlayersWordsAndLeftAlone) {
    LaunchWith(5);
    Quit();
    const std::filesystem::path file = options.game.dataFolder / LocalServices::SAVE_FILE;
    const std::string sound = ReadWholeFile(file).value();
    ASSERT_GT(sound.size(), 8192);
    const auto flipped = [&](std::size_t at) {
        std::string bytes = sound;
        bytes[at] = static_cast<char>(~bytes[at]);
        return bytes;
    };
    struct Case {
        std::string how;
        std::optional<std::string> bytes;
        const char* language;
        const char* words;
    };
    const Case cases[] = {
        {"cut to 50 bytes", sound.substr(0, 50), "English", "Your town has been kept exactly as it is"},
        {"cut in half", sound.substr(0, sound.size() / 2), "German", "Deine Stadt bleibt genau so erhalten"},
        {"behind junk", "junk" + sound, "ChineseSimplified", "你的城镇已原样保留"},
        {"its header flipped", flipped(0), "English", "Your town has been kept exactly as it is"},
        {"a page's kind flipped", flipped(4096), "German", "Deine Stadt bleibt genau so erhalten"},
        {"0 bytes", "", "ChineseSimplified", "你的城镇已原样保留"},
        {"a folder in its place", std::nullopt, "English", "Your town has been kept exactly as it is"},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.how);
        std::filesystem::remove_all(file);
        if (damage.bytes)
            std::ofstream(file, std::ios::binary) << *damage.bytes;
        else
            std::filesystem::create_directory(file);
        options.language = damage.language;
        Launch();
        EXPECT_EQ(session().alertKey(), "SaveUnreadable");
        game().Wait(1);
        output.str("");
        game().Run("texts");
        EXPECT_THAT(output.str(), testing::HasSubstr(damage.words));
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("Cannot use the save; " + file.string())));
        Quit();
        if (damage.bytes)
            EXPECT_TRUE(ReadWholeFile(file) == damage.bytes);
        else
            EXPECT_TRUE(std::filesystem::is_empty(file));
    }
}

} // namespace
