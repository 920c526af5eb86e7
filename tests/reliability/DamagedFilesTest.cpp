#include "reliability/Damage.h"

#include "framework/game/GameManager.h"
#include "services/session/SessionManager.h"
#include "state/models/UserModel.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;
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
        try {
            Launch([&] { StoredSave::Write(stored); });
        } catch (const std::runtime_error& refusal) {
            errors.push_back(refusal.what());
            files.clear();
            log.TakeErrors();
            return stored;
        }
        started = GameManager::IsReady();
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
    std::vector<std::string> errors;
};

TEST_F(DamagedFilesTest, TheSoundFilesPlayWithoutAnError) {
    EXPECT_NE(Play(save), save);
    EXPECT_TRUE(started);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DamagedFilesTest, AnUnreadableSaveStaysAsItIs) {
    for (const Damage& damage : MakeUnreadable(save)) {
        if (damage.text.empty()) // which is a new player
            continue;
        damage.Announce();
        EXPECT_TRUE(Play(damage.text) == damage.text);
        EXPECT_FALSE(started);
        EXPECT_THAT(errors, Not(IsEmpty()));
    }
}

TEST_F(DamagedFilesTest, AnAbsurdSaveIsRefusedAndKeptOrPlayedAndStillLoads) {
    for (const Damage& damage : MakeAbsurd(save)) {
        damage.Announce();
        const std::string afterwards = Play(damage.text);
        if (started)
            EXPECT_NE(UserModel::Deserialize(afterwards), nullptr);
        else
            EXPECT_TRUE(afterwards == damage.text && !errors.empty());
    }
}

TEST_F(DamagedFilesTest, ATrophyFarBelowItsFirstTierStartsFromNone) {
    const auto user = UserModel::Deserialize(R"({"trophies": {"Trophy": {"A": {"claimedTier": -2147483648}}}})");
    EXPECT_EQ(user->trophies["Trophy"]["A"]->claimedTier, 0);
}

TEST_F(DamagedFilesTest, AnUnreadableRuleFileIsNamedInAnAlert) {
    SetConfig("WorkersConfig", "");
    Launch();
    game().Run("texts");
    EXPECT_EQ(SessionManager::instance().alertKey(), "ConfigUnreadable");
    EXPECT_THAT(output.str(), testing::HasSubstr("config/WorkersConfig"));
    EXPECT_THAT(log.TakeErrors(), testing::Contains("The config config/WorkersConfig is empty."));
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
