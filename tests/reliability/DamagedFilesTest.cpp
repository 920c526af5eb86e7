#include "reliability/Damage.h"

#include <ranges>
#include <regex>

#include <fmt/ranges.h>

#include "engine/storage/Database.h"
#include "framework/game/GameManager.h"
#include "platform/LocalServices.h"
#include "platform/store/LocalStore.h"
#include "services/session/SessionManager.h"
#include "shop/iap/IAPManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The shipped game, and a save that has every member and a town at work.
class DamagedFilesTest : public GameTest {
protected:
    DamagedFilesTest() {
        Json town = Json::Parse(ReadWholeFile(ProgramFolder() / "../../tests/fixtures/saves/complete.json").value());
        for (const char* name : {"Storehouse", "Market"})
            town.Find("investments")->Set(name, town["investments"]["Sawmill"]);
        town.Set("prestigeModel", Json::MakeObject({{"prestigeLevel", 2}, {"cycle", 1}, {"questsCompleted", 1}}));
        save = town.Dump();
    }

    /// Plays on `stored` as far as the game lets one, quits, and answers what is then in storage. The files are
    /// sound again afterwards.
    std::string Play(const std::string& stored) {
        errors.clear();
        alert.clear();
        try {
            Launch([&] { StoredSave::Write(stored); });
        } catch (const std::runtime_error& refusal) {
            errors.push_back(refusal.what());
            files.clear();
            log.TakeErrors();
            return stored;
        }
        started = GameManager::IsReady();
        alert = SessionManager::instance().alertKey();
        game().Away(SessionManager::ONE_DAY);
        game().Wait(1);
        game().Quit();
        std::string afterwards = StoredSave::Read();
        Kill();
        files.clear();
        errors = log.TakeErrors();
        EXPECT_THAT(errors, Not(testing::Contains(testing::HasSubstr("did not become ready"))));
        return afterwards;
    }

    std::string save;
    bool started = false;
    std::string alert;
    std::vector<std::string> errors;
};

/// The place that a damage of one member changed, as the reader names it, when it put a number there that the game
/// would count on from for ever or overflow with; else empty.
std::string OutOfRangePlace(const Damage& damage) {
    static const std::regex OUT_OF_RANGE(
        R"(\.((investments\.\w+|automationPerk\.\w+\.investmentInfo)\.level|)"
        R"((workers|automationPerk\.\w+\.workers)\.\w+\.level|)"
        R"(trophies\.\w+\.\w+\.(achievedTier|claimedTier)|)"
        R"(prestigeModel\.(prestigeLevel|cycle|questsCompleted)) is -?(2147483647|2147483648|1e\+308))");
    std::smatch match;
    return std::regex_match(damage.how, match, OUT_OF_RANGE) ? match[1].str() : "";
}

TEST_F(DamagedFilesTest, TheSoundFilesPlayWithoutAnError) {
    EXPECT_NE(Play(save), save);
    EXPECT_TRUE(started);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DamagedFilesTest, AnUnreadableSaveStaysAsItIs) {
    std::vector<Damage> damages = MakeUnreadable(save);
    // Only a folder without a save is a new player.
    damages.push_back({"empty", ""});
    for (const Damage& damage : damages) {
        damage.Announce();
        EXPECT_TRUE(Play(damage.text) == damage.text);
        EXPECT_FALSE(started);
        EXPECT_THAT(errors, Not(IsEmpty()));
    }
}

// While a save is refused nothing is written into its file, not even a record of the start.
TEST_F(DamagedFilesTest, ARefusedSaveLeavesItsFileByteForByte) {
    const std::filesystem::path file = options.game.dataFolder / LocalServices::SAVE_FILE;
    for (const Damage& damage : {Damage{"empty", ""}, Damage{"null", "null"}, CutShort(save).front()}) {
        damage.Announce();
        Launch([&] { StoredSave::Write(damage.text); });
        Kill();
        const std::optional<std::string> before = ReadWholeFile(file);
        for (int launch = 0; launch < 2; ++launch) {
            Launch();
            EXPECT_EQ(SessionManager::instance().alertKey(), "SaveUnreadable");
            game().Away(SessionManager::ONE_DAY);
            game().Wait(1);
            Quit();
            EXPECT_TRUE(ReadWholeFile(file) == before);
        }
        log.TakeErrors();
    }
}

/// The save file of a game that is not running, as a tester's database tool would open it.
struct SaveFile {
    explicit SaveFile(const std::filesystem::path& folder) : database(folder / LocalServices::SAVE_FILE, "") {}

    void Run(const std::string& statements) {
        for (const auto part : std::views::split(statements, ';'))
            if (const std::string statement(part.begin(), part.end()); !statement.empty())
                database.Execute(statement);
    }
    /// The accounts that hold a save; a new town would be one more.
    int Towns() {
        int towns = 0;
        database.Query("SELECT count(DISTINCT account) FROM records WHERE value != ''", {},
                       [&](const Database::Row& row) { towns = static_cast<int>(row.Integer(0)); });
        return towns;
    }

    Database database;
};

/// A damage of one preference, in SQL, as `key` takes it.
std::vector<Damage> DamagePreference(const std::string& key) {
    const auto set = [&](const std::string& how, const std::string& value) {
        return Damage{key + " is " + how,
                      fmt::format("INSERT OR REPLACE INTO preferences (key, value) VALUES ('{}', {})", key, value)};
    };
    return {set("empty", "''"),
            set("another id", "'0f1e2d3c-4b5a-4697-8877-665544332211'"),
            set("a number", "7"),
            set("a blob", "x'00ff7f80'"),
            set("a megabyte of text", "hex(zeroblob(500000))"),
            {key + " is deleted", fmt::format("DELETE FROM preferences WHERE key = '{}'", key)}};
}

// The town that the device last played is found again, however its identity was damaged: in the preferences that
// name it, or in the backend's table that opens its account. The next launch plays it too, and no town is added.
TEST_F(DamagedFilesTest, ADamagedIdentityGoesOnInTheTownThatTheFolderHolds) {
    std::vector<Damage> damages = DamagePreference(SessionManager::GUID_KEY);
    std::ranges::copy(DamagePreference(SessionManager::LAST_KNOWN_AUTH_ID), std::back_inserter(damages));
    damages.insert(
        damages.end(),
        {
            {"guid and LastKnownAuthID are empty",
             "UPDATE preferences SET value = '' WHERE key IN ('guid', 'LastKnownAuthID')"},
            {"the identity is deleted", "DELETE FROM identities"},
            {"the identity has another id", "UPDATE identities SET id = 'another'"},
            {"the identity opens an account without a save", "UPDATE identities SET account = 99"},
            {"the identity is of another kind", "UPDATE identities SET kind = 'other'"},
            {"the identity and guid are deleted", "DELETE FROM identities; DELETE FROM preferences WHERE key = 'guid'"},
            // Without the last login's kind, the device cannot tell a returning guest from a new one.
            {"guid is empty and LastKnownAuthContext is deleted",
             "UPDATE preferences SET value = '' WHERE key = 'guid';"
             "DELETE FROM preferences WHERE key = 'LastKnownAuthContext'"},
            {"guid is another id and LastKnownAuthContext is deleted",
             "UPDATE preferences SET value = '0f1e2d3c-4b5a-4697-8877-665544332211' WHERE key = 'guid';"
             "DELETE FROM preferences WHERE key = 'LastKnownAuthContext'"},
        });
    const std::filesystem::path folders = options.game.dataFolder;
    const Json town = Json::Parse(save)["prestigeModel"];
    for (const Damage& damage : damages) {
        damage.Announce();
        options.game.dataFolder = folders / std::to_string(&damage - damages.data());
        Launch([&] { StoredSave::Write(save); });
        Quit();
        SaveFile(options.game.dataFolder).Run(damage.text);

        for (int launch = 0; launch < 2; ++launch) {
            Launch();
            EXPECT_EQ(SessionManager::instance().alertKey(), "");
            EXPECT_EQ(Json::Parse(UserManager::instance().GetUser()->Serialize())["prestigeModel"], town);
            Quit();
        }
        EXPECT_EQ(SaveFile(options.game.dataFolder).Towns(), 1);
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
}

// Where the device cannot tell which of its towns is the player's, it refuses, and changes nothing.
TEST_F(DamagedFilesTest, ADamagedIdentityAmongSeveralTownsIsRefusedAndKept) {
    Launch([&] { StoredSave::Write(save); });
    Quit();
    SaveFile(options.game.dataFolder)
        .Run("INSERT INTO accounts (id) VALUES (5); INSERT INTO records VALUES (5, 'player', 'user', 0, '{}');"
             "DELETE FROM identities");
    const std::filesystem::path file = options.game.dataFolder / LocalServices::SAVE_FILE;
    const std::optional<std::string> before = ReadWholeFile(file);

    Launch();
    EXPECT_EQ(SessionManager::instance().alertKey(), "TownUnknown");
    game().Wait(1);
    game().Run("texts");
    EXPECT_THAT(output.str(), HasSubstr("its files hold several towns"));
    Quit();
    EXPECT_TRUE(ReadWholeFile(file) == before);
    EXPECT_EQ(SaveFile(options.game.dataFolder).Towns(), 2);
}

/// A table of the folder's databases: the backend's and the preferences in save.db, the store's ledger in store.db.
struct Table {
    const char* file;
    const char* name;
};
const Table TABLES[] = {
    {LocalServices::SAVE_FILE, "preferences"},   {LocalServices::SAVE_FILE, "accounts"},
    {LocalServices::SAVE_FILE, "identities"},    {LocalServices::SAVE_FILE, "records"},
    {LocalServices::SAVE_FILE, "statistics"},    {LocalServices::SAVE_FILE, "statistic_starts"},
    {LocalServices::SAVE_FILE, "player_events"}, {LocalServices::SAVE_FILE, "web_purchases"},
    {LocalStore::LEDGER_FILE, "transactions"},
};

/// What a damage of a table leaves the player.
enum class Left {
    /// The town, as it was.
    Town,
    /// The save's own record damaged: refused with the alert, and kept.
    Refused,
    /// No save at all: a new player's town, and the same one at the next launch.
    NewTown,
};

struct TableDamage {
    Damage damage;
    Left left = Left::Town;
};

/// Each damage of one table: emptied, a row deleted, dropped, and each column of a row of the wrong type or a
/// megabyte long. The rows of the preferences are their keys, each damaged by itself below.
std::vector<TableDamage> DamageTable(Database& database, const std::string& table) {
    std::vector<TableDamage> damages;
    // The save's record is the town: without it the folder is a new player's; damaged, it is refused.
    const Left withoutRow = table == "records" ? Left::NewTown : Left::Town;
    damages.push_back({{table + " is emptied", "DELETE FROM " + table}, withoutRow});
    damages.push_back({{"a row of " + table + " is deleted",
                        fmt::format("DELETE FROM {0} WHERE rowid = (SELECT min(rowid) FROM {0})", table)},
                       withoutRow});
    damages.push_back({{table + " is dropped", "DROP TABLE " + table}, withoutRow});
    if (table == "preferences")
        return damages;
    // A table that the town left empty gets a row of zeroes to damage.
    bool rows = false;
    database.Query(fmt::format("SELECT 1 FROM {} LIMIT 1", table), {}, [&](const Database::Row&) { rows = true; });
    std::vector<std::string> columns;
    database.Query(fmt::format("SELECT name, type, pk FROM pragma_table_info('{}')", table), {},
                   [&](const Database::Row& row) {
                       // The row's own id takes nothing but a number.
                       if (row.Text(1) != "INTEGER" || row.Integer(2) != 1)
                           columns.push_back(row.Text(0));
                   });
    const std::string zeroes = rows ? ""
                                    : fmt::format("INSERT INTO {} ({}) VALUES ({});", table, fmt::join(columns, ", "),
                                                  fmt::join(std::vector<std::string>(columns.size(), "0"), ", "));
    for (const std::string& column : columns) {
        // A record found by another account, access or key is no longer the save's, as if it had
        // gone; the save's text damaged is refused.
        const Left left = table != "records" || column == "updated_at" ? Left::Town
                          : column == "value"                          ? Left::Refused
                                                                       : Left::NewTown;
        const auto set = [&](const std::string& how, const std::string& value) {
            damages.push_back(
                {{fmt::format("{}.{} is {}", table, column, how),
                  zeroes + fmt::format("UPDATE {0} SET {1} = {2} WHERE rowid = (SELECT min(rowid) FROM {0})", table,
                                       column, value)},
                 left});
        };
        set("a blob", "x'00ff7f80'");
        set("a megabyte of text", "hex(zeroblob(500000))");
    }
    return damages;
}

/// A folder as a town leaves it, played for a day with gems bought through the store, and damaged in copies of it.
class DamagedFolderTest : public DamagedFilesTest {
protected:
    void SetUp() override {
        DamagedFilesTest::SetUp();
        folders = options.game.dataFolder;
        options.game.dataFolder = played = folders / "played";
        Launch([&] { StoredSave::Write(save); });
        local().store.answer = SheetAnswer::Buy;
        bool bought = false;
        ASSERT_TRUE(game().WaitUntil([] { return IAPManager::instance().initialized(); }, 10));
        IAPManager::instance().Purchase("GemsSack", "Damage", [&](auto&&...) { bought = true; });
        ASSERT_TRUE(game().WaitUntil([&] { return bought; }, 20));
        game().Away(SessionManager::ONE_DAY);
        game().Wait(1);
        Quit();
    }

    /// Each damage, in SQL, to a copy of the played folder's `file`: the player is never left without the town. It
    /// plays on as it was, or a save that is itself damaged is refused and kept; and the next launch finds the same.
    void ExpectTheTownLeft(const std::vector<TableDamage>& damages, const std::filesystem::path& file) {
        const Json town = Json::Parse(save)["prestigeModel"];
        for (const TableDamage& row : damages) {
            row.damage.Announce();
            options.game.dataFolder = folders / std::to_string(&row - damages.data());
            std::filesystem::copy(played, options.game.dataFolder, std::filesystem::copy_options::recursive);
            {
                Database database(options.game.dataFolder / file, "");
                for (const auto part : std::views::split(row.damage.text, ';'))
                    if (const std::string statement(part.begin(), part.end()); !statement.empty())
                        database.Execute(statement);
            }
            const std::filesystem::path saveFile = options.game.dataFolder / LocalServices::SAVE_FILE;
            const std::optional<std::string> damaged = ReadWholeFile(saveFile);

            std::string firstTown;
            for (int launch = 0; launch < 2; ++launch) {
                SCOPED_TRACE(launch);
                Launch();
                if (row.left == Left::Refused) {
                    EXPECT_EQ(SessionManager::instance().alertKey(), "SaveUnreadable");
                    Quit();
                    EXPECT_TRUE(ReadWholeFile(saveFile) == damaged);
                    continue;
                }
                EXPECT_EQ(SessionManager::instance().alertKey(), "");
                ASSERT_TRUE(GameManager::IsReady());
                const Json prestige = Json::Parse(UserManager::instance().GetUser()->Serialize())["prestigeModel"];
                if (row.left == Left::Town)
                    EXPECT_EQ(prestige, town) << prestige.Dump();
                else if (launch == 0)
                    firstTown = prestige.Dump();
                else
                    EXPECT_EQ(prestige.Dump(), firstTown) << "the new town is the one of the launch before";
                game().Away(SessionManager::ONE_DAY);
                game().Wait(1);
                Quit();
            }
            if (row.left == Left::Town)
                EXPECT_EQ(SaveFile(options.game.dataFolder).Towns(), 1);
            log.TakeErrors();
        }
    }

    std::filesystem::path folders;
    std::filesystem::path played;
};

class DamagedTableTest : public DamagedFolderTest, public testing::WithParamInterface<Table> {};
INSTANTIATE_TEST_SUITE_P(, DamagedTableTest, testing::ValuesIn(TABLES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedTableTest, LeavesThePlayersTown) {
    std::vector<TableDamage> damages;
    {
        Database database(played / GetParam().file, "");
        damages = DamageTable(database, GetParam().name);
    }
    ExpectTheTownLeft(damages, GetParam().file);
}

/// The preferences that the game reads as it starts, but for the device's identity, which has its own test: those
/// that a played town has written, and those that it may write.
const char* const PREFERENCES[] = {
    "AnonDataCarryUnfinished",
    "AppTrackingSurfacingFlag",
    "CachedRootUrl",
    "CommonProps",
    "DLCVersion",
    "FPSCounter",
    "IntroDisplayed",
    "Language",
    "LastCachedClientVersion",
    "LastKnownAuthContext",
    "LocalNotificationsDisabled",
    "LowPowerMode",
    "ManifestUrl",
    "ManifestVersion",
    "MuteEffects",
    "MuteMusic",
    "OfferWallCreditsUnsaved",
    "playerFirstLoginTimestamp",
    "playerHasSentD7AdjustEvent",
    "RatingsHasRated",
};

TEST_F(DamagedFolderTest, EveryPreferenceOfAPlayedTownIsDamagedBelow) {
    SaveFile(played).database.Query("SELECT key FROM preferences", {}, [](const Database::Row& row) {
        const std::string key = row.Text(0);
        if (key != SessionManager::GUID_KEY && key != SessionManager::LAST_KNOWN_AUTH_ID)
            EXPECT_TRUE(std::ranges::find(PREFERENCES, key) != std::end(PREFERENCES)) << key;
    });
}

class DamagedPreferenceTest : public DamagedFolderTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, DamagedPreferenceTest, testing::ValuesIn(PREFERENCES),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(DamagedPreferenceTest, LeavesThePlayersTown) {
    std::vector<TableDamage> damages;
    for (Damage& damage : DamagePreference(GetParam()))
        damages.push_back({std::move(damage)});
    ExpectTheTownLeft(damages, LocalServices::SAVE_FILE);
}

TEST_F(DamagedFilesTest, AnAbsurdSaveIsRefusedAndKeptOrRepairedAndPlayed) {
    for (const Damage& damage : MakeAbsurd(save)) {
        damage.Announce();
        const bool readable = UserModel::Deserialize(damage.text) != nullptr;
        const std::vector<std::string> refusal = log.TakeErrors();
        const std::string afterwards = Play(damage.text);

        if (damage.how == "every number is 2147483647")
            EXPECT_THAT(refusal, ElementsAre(HasSubstr(" is out of range: ")));
        if (damage.how == "every number is -1")
            EXPECT_TRUE(readable) << "the game knows what each number below 0 does";
        if (damage.how.starts_with("every list of records"))
            EXPECT_TRUE(readable) << "a null among records is dropped, which loses nothing";
        if (const std::string place = OutOfRangePlace(damage); !place.empty())
            EXPECT_THAT(refusal, ElementsAre(HasSubstr("at " + place + ": "))) << "the error names the member";

        if (readable) {
            EXPECT_TRUE(started);
            EXPECT_NE(UserModel::Deserialize(afterwards), nullptr);
        } else {
            EXPECT_FALSE(started);
            EXPECT_EQ(alert, "SaveUnreadable");
            EXPECT_TRUE(afterwards == damage.text) << "the stored save is kept byte for byte";
            EXPECT_THAT(errors, IsSupersetOf(refusal));
        }
    }
}

TEST_F(DamagedFilesTest, AnUnreadableRuleFileIsNamedInAnAlert) {
    SetConfig("WorkersConfig", "");
    Launch();
    game().Run("texts");
    EXPECT_EQ(SessionManager::instance().alertKey(), "ConfigUnreadable");
    EXPECT_THAT(output.str(), testing::HasSubstr("config/WorkersConfig"));
    EXPECT_THAT(log.TakeErrors(), testing::Contains("The config config/WorkersConfig is empty."));
}

/// Puts `number` at `place` in `rules`, a place written as the reader names it: "ranks[16].requiredLevel". The last
/// member may be one that the file leaves out.
void PutAt(Json& rules, const std::string& place, const Json& number) {
    static const std::regex STEP(R"(\[(\d+)\]|\.?([^.\[]+))");
    std::vector<std::smatch> steps(std::sregex_iterator(place.begin(), place.end(), STEP), std::sregex_iterator());
    Json* value = &rules;
    for (const std::smatch& step : steps | std::views::take(steps.size() - 1))
        value = step[1].matched ? &value->items().at(std::stoul(step[1])) : value->Find(step[2].str());
    const std::smatch& last = steps.back();
    if (last[1].matched)
        value->items().at(std::stoul(last[1])) = number;
    else
        value->Set(last[2].str(), number);
}

TEST_F(DamagedFilesTest, ARuleBeyondWhatTheGameCanUseIsNamedAndCostsNothingOfTheSave) {
    struct Case {
        const char* file;
        const char* place;
        Json number;
        const char* range;
        /// The backend's rules are read before the town, and without them the town cannot be loaded.
        std::string alert = "ConfigUnreadable";
    };
    const Case cases[] = {
        // A level walked one by one, and one that overflowed the sum of levels.
        {"investment_templates/Generator1", "ranks[16].requiredLevel", INT_MAX, "above 1000000"},
        {"investment_templates/Generator1", "ranks[16].requiredLevel", INT_MIN, "below -1000000"},
        // Drones, each a node of the board.
        {"investment_templates/Generator1", "droneCount", 10'001, "above 10000"},
        // Draws made one by one.
        {"LootsConfig", "packRewards.Wooden.packSize", 1e18, "above 10000"},
        {"LootsConfig", "prestigeMilestones.3.maxRolls", INT_MAX, "above 10000"},
        {"LootsConfig", "packRewards.Wooden.guaranteedRewardRolls[0].rolls", INT_MAX, "above 10000"},
        // A weight that takes the sum of a table to infinity.
        {"LootsConfig", "lootTables[1].lootOdds[0].odds", 1e308, "above 1000000000"},
        // Levels counted from the player's, which overflowed.
        {"LootsConfig", "prestigeMilestones.3.ruleConfigs[0].prestigeLevelPadding", INT_MIN, "below -1000000"},
        // Retries without end.
        {"PlayFabConfig", "maxAttempts", INT_MAX, "above 100", "ConnectionError"},
    };
    for (const Case& rule : cases) {
        const std::string error = fmt::format("config/{}, at {}: {} is out of range: {}", rule.file, rule.place,
                                              rule.number.Dump(), rule.range);
        std::cout << error << std::endl;
        const std::string path = fmt::format("data/config/{}.json", rule.file);
        Json rules = Json::Parse(ReadShipped(path));
        PutAt(rules, rule.place, rule.number);
        files[path] = rules.Dump();
        output.str("");
        Launch([&] { StoredSave::Write(save); });
        game().Run("texts");
        EXPECT_EQ(SessionManager::instance().alertKey(), rule.alert);
        if (rule.alert == "ConfigUnreadable")
            EXPECT_THAT(output.str(), HasSubstr(rule.file));
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr(error)));
        game().Away(SessionManager::ONE_DAY);
        game().Quit();
        EXPECT_TRUE(StoredSave::Read() == save);
        Kill();
        files.clear();
        log.TakeErrors();
    }
}

TEST_F(DamagedFilesTest, ARuleBelow0OrBeyondAnyTownIsUsedAsTheGameKnowsHow) {
    struct Case {
        const char* file;
        const char* place;
        Json number;
    };
    const Case cases[] = {
        // Applied as they stand; a resource stops at 0.
        {"LootsConfig", "onPrestigeRewards.1[0].amount", -1},
        {"LootsConfig", "investmentPurchaseReward.Generator.amount", -1e308},
        {"LootsConfig", "softWallMilestones.rewards[1].count", -1},
        {"LootsConfig", "lootTables[1].lootOdds[0].loot.amount", -5},
        {"LootsConfig", "packRewards.Wooden.packSize", -3},
        {"LootsConfig", "packRewards.Wooden.guaranteedRewardRolls[0].rolls", -1},
        {"LootsConfig", "prestigeMilestones.3.maxRolls", -2},
        {"trophies/Quests03", "[0].value", -1},
        {"trophies/Quests03", "[0].growthRate", -25},
        {"WorkersConfig", "levels.cardCosts[0]", -1},
        {"prestige/Levels", "[11].investments[0].automation.unlockCost", -1},
        {"IdleConfig", "offlineTimeCap", -1},
        {"prestige/Levels", "[11].prestigeCycleConfigs[0].cyclePeriod", -172800},
        // Off at 0 and below.
        {"prestige/Levels", "[11].productionBonus", -1},
        {"prestige/Levels", "[11].districtProductionMultiplier", -2},
        // Multipliers and coefficients of production, and a drone's way that takes no time, which it does not walk.
        {"ItemsConfig", "items[0].effects[0].multiple", -1},
        {"investment_templates/Generator1", "costCoefficient", -1.16},
        {"investment_templates/Generator1", "speed", -2},
        {"investment_templates/Generator1", "capacity", -3},
        {"investment_templates/Generator1", "ranks[1].speedMultiplier", -2},
        {"investment_templates/Generator1", "ranks[1].capacityMultiplier", -2},
        {"investment_templates/Generator1", "ranks[1].droneMoveTimeMultiplier", -1},
        {"investment_types/Generator", "droneMoveTime", -2},
        // A null rank counts as reached; no rule bounds the drones at 200.
        {"investment_templates/Generator1", "ranks[1]", Json()},
        {"investment_templates/Generator1", "droneCount", 201},
    };
    for (const Case& rule : cases) {
        std::cout << rule.file << ", at " << rule.place << ": " << rule.number.Dump() << std::endl;
        const std::string path = fmt::format("data/config/{}.json", rule.file);
        Json rules = Json::Parse(ReadShipped(path));
        PutAt(rules, rule.place, rule.number);
        files[path] = rules.Dump();
        const std::string afterwards = Play(save);
        EXPECT_TRUE(started);
        EXPECT_EQ(alert, "");
        EXPECT_THAT(errors, Not(testing::Contains(HasSubstr("out of range"))));
        EXPECT_NE(UserModel::Deserialize(afterwards), nullptr);
    }
}

TEST_F(DamagedFilesTest, TheTownOutlastsBrokenTablesAndTheme) {
    for (const char* path : {"Localization.csv", "Prefabs.csv", "Sprites.csv", "theme.json", "sprites/index.json"}) {
        std::vector<Damage> damages = CutShort(ReadShipped(path));
        damages.push_back({"quotes and commas", std::string(100'001, '"') + std::string(100'000, ',')});
        for (const Damage& damage : damages) {
            std::cout << path;
            damage.Announce();
            files[path] = damage.text;
            EXPECT_EQ(Json::Parse(Play(save))["workers"], Json::Parse(save)["workers"]);
        }
    }
}

/// A shipped file of rules without the entry of that name, in its list `list`, or in the file itself for none.
std::string WithoutEntry(const std::string& path, const std::string& list, const std::string& name) {
    Json rules = Json::Parse(ReadShipped(path));
    Json& entries = list.empty() ? rules : *rules.Find(list);
    const auto before = entries.items().size();
    std::erase_if(entries.items(), [&](const Json& entry) { return entry["name"] == Json(name); });
    EXPECT_EQ(entries.items().size(), before - 1) << path << " has no " << name;
    return rules.Dump();
}

TEST_F(DamagedFilesTest, RulesThatLackAnEntryLeaveItsSaveAsItWas) {
    struct Case {
        const char* path;
        const char* list;
        const char* name;
        std::vector<const char*> place;
    };
    const Case cases[] = {
        {"data/config/ResourcesConfig.json", "resources", "Workers", {"resources", "Workers"}},
        {"data/config/workers/Townsfolk.json", "", "Bram", {"workers", "Bram"}},
        {"data/config/InvestmentsConfig.json", "investments", "Market", {"investments", "Market"}},
        {"data/config/trophies/Trophies.json", "", "Builder", {"trophies", "Trophy", "Builder"}},
        {"data/config/ItemsConfig.json", "items", "GuildCharter", {"items", "GuildCharter"}},
    };
    const auto at = [](const std::string& text, const std::vector<const char*>& place) {
        Json value = Json::Parse(text);
        for (const char* step : place)
            value = Json(value[step]);
        return value;
    };
    const Json played = Json::Parse(Play(save));
    // The save holds entries that the shipped rules never had, such as the ability "Feast". Only an experiment that is
    // no longer run is meant to leave the save, so that the player is put into the ones that are.
    const Json stored = Json::Parse(save);
    for (const auto& [member, entries] : stored.members())
        if (entries.isObject() && member != "experiments")
            for (const auto& [name, entry] : entries.members())
                EXPECT_NE(played[member].Find(name), nullptr) << member << " > " << name;

    for (const Case& rule : cases) {
        std::cout << rule.path << " without " << rule.name << std::endl;
        files[rule.path] = WithoutEntry(rule.path, rule.list, rule.name);
        const std::string afterwards = Play(save);
        EXPECT_TRUE(started);
        EXPECT_TRUE(at(afterwards, rule.place) == at(save, rule.place)) << at(afterwards, rule.place).Dump();

        const std::string again = Play(afterwards);
        EXPECT_EQ(at(again, rule.place).Dump(), at(played.Dump(), rule.place).Dump())
            << "with the entry back it plays as before";
    }
}

class DamagedConfigTest : public DamagedFilesTest, public testing::WithParamInterface<std::string> {};
INSTANTIATE_TEST_SUITE_P(, DamagedConfigTest, testing::ValuesIn(ShippedFiles("data")), NameAfterFile);

TEST_P(DamagedConfigTest, UnreadableItCostsNothingOfTheSave) {
    const Json expected = Json::Parse(Play(save));
    for (const Damage& damage : MakeUnreadable(ReadShipped(GetParam()))) {
        damage.Announce();
        files[GetParam()] = damage.text;
        const std::string afterwards = Play(save);
        if (afterwards == save) {
            EXPECT_THAT(errors, Not(IsEmpty()));
            continue;
        }
        // The game can do without this file.
        for (const char* member : {"workers", "items", "experiments", "prestigeModel"})
            EXPECT_EQ(Json::Parse(afterwards)[member].Dump(), expected[member].Dump());
    }
}

TEST_P(DamagedConfigTest, AbsurdItLeavesASaveThatLoads) {
    for (const Damage& damage : MakeAbsurd(ReadShipped(GetParam()))) {
        damage.Announce();
        files[GetParam()] = damage.text;
        EXPECT_NE(UserModel::Deserialize(Play(save)), nullptr);
    }
}

} // namespace
