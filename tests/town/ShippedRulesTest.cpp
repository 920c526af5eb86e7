// What the formulas and the board ask of the shipped numbers, so that no level can be written that cannot be finished.
#include "framework/config/ConfigManager.h"
#include "progression/quests/QuestTrophyConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "state/models/TrophyModels.h"
#include "support/GameTest.h"
#include "town/ShippedContent.h"

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::Not;

namespace {

// Apart from the last one, the tests read the parsed JSON directly and follow names and numbers
// from file to file: a level's plots lead to their buildings, and its prestige number to its
// quests. Where a missing number could slip by, it reads as a fallback that fails the check. The
// last test launches the game and asks the built trophy objects for their words and icons.
const Json& Config(const std::string& name) {
    return ShippedContent::Get().Config(name);
}

// Gives the first record of that name, or a static null that callers test with isNull or index
// further. The result refers into records, which has to outlive it, and ItemsOf has to return the
// same array both times, as the iterator is compared with the second call's end.
const Json& Named(const Json& records, const Json& name) {
    static const Json NONE;
    const auto found = std::ranges::find(ItemsOf(records), name, [](const Json& record) { return record["name"]; });
    return found == ItemsOf(records).end() ? NONE : *found;
}

const Json& Building(const Json& name) {
    return Named(Config("InvestmentsConfig")["investments"], name);
}

// Gathers copies of the records that have an action and carry the level's prestige number, over
// all the listed trophy files; a record without an action is left out.
std::vector<Json> QuestsOf(const Json& level) {
    std::vector<Json> quests;
    for (const Json& file : ItemsOf(Config("TrophiesConfig")["trophyConfigFilenames"]))
        for (const Json& trophy : ItemsOf(Config("trophies/" + file.AsString())))
            if (trophy.Find("action") && trophy["prestigeLevel"] == level["prestige"])
                quests.push_back(trophy);
    return quests;
}

TEST(ShippedRulesTest, BuildingsProduceFromTheirFirstLevel) {
    for (const auto& [path, economy] : ShippedContent::Get().configs) {
        if (!path.starts_with("investment_templates/") || path.ends_with("Decorative"))
            continue;
        SCOPED_TRACE(path);
        EXPECT_GT(economy["costCoefficient"].DoubleOr(0), 1);
        // A factor left out reads as 0 and takes the product to 0, so both have to be written.
        EXPECT_GT(economy["speed"].DoubleOr(0) * economy["speedCoefficient"].DoubleOr(0), 0);
        EXPECT_GE(economy["capacity"].DoubleOr(0) * economy["capacityCoefficient"].DoubleOr(0), 1);
        EXPECT_EQ(economy["ranks"].items().at(0)["requiredLevel"], 1);
        int previous = 0;
        for (const Json& rank : economy["ranks"].items()) {
            // std::exchange returns the rank before and stores this one, so the levels have to
            // rise strictly: 1, 25, 50 is checked as 1 > 0, 25 > 1, 50 > 25, and a repeated 25
            // fails.
            EXPECT_GT(rank["requiredLevel"].AsInt(), std::exchange(previous, rank["requiredLevel"].AsInt()));
            EXPECT_TRUE(path.find("Generator") != std::string::npos || !rank.Find("droneCountAdditive"));
        }
    }
}

TEST(ShippedRulesTest, LevelsFitTheBoardAndCanBeAutomated) {
    const Json::Array& levels = Config("prestige/Levels").items();
    int number = 0;
    for (const Json& level : levels) {
        SCOPED_TRACE(level["name"].AsString());
        // Levels count from 1 without gaps, in file order.
        EXPECT_EQ(level["prestige"], ++number);
        // A level with cycles cannot be left.
        EXPECT_EQ(level.Find("prestigeCycleConfigs") != nullptr, &level == &levels.back());
        EXPECT_EQ(level["isSoftWall"].BoolOr(false), &level == &levels.back());

        std::string initials;
        for (const Json& plot : level["investments"].items()) {
            // One letter per plot, in board order; a name that finds no building gives '?', which
            // the pattern below refuses.
            initials += Building(plot["name"])["type"].StringOr("?")[0];
            if (const Json* needs = plot["automation"].Find("workerLevels"))
                for (const auto& [worker, workerLevel] : needs->members()) {
                    EXPECT_THAT(ItemsOf(Building(plot["name"])["workers"]), Contains(Json(worker)));
                    EXPECT_LE(workerLevel.AsInt(), level["maxWorkerLevel"].IntOr(0)) << worker;
                }
        }
        // Seller, collector, the generators that the cart can reach, and decoration up to the empty plot.
        EXPECT_THAT(initials, ContainsRegex("^SCG{1,8}D+$"));
        // Ten plots may follow the seller and the collector, so eight generators leave room for
        // two decorations.
        EXPECT_LE(initials.size(), 2 + 10);
        EXPECT_EQ(level["investments"].items().back()["name"], "Empty");
    }
}

// A district pays once every one of its levels is passed, and the last level is never left.
TEST(ShippedRulesTest, EveryDistrictsRewardCanBeReached) {
    const size_t levels = Config("prestige/Levels").items().size();
    size_t passedAfter = 0;
    for (const Json& district : ItemsOf(Config("PrestigeConfig")["mapConfigs"])) {
        if (district.isNull())
            continue;
        SCOPED_TRACE(district["name"].AsString());
        // Levels passed once this district is finished. With 12 levels and three districts of 4 it
        // runs 4, 8, 12: the third ends on the last level and so may have no reward. A district
        // without a number counts 4.
        passedAfter = std::min(passedAfter + size_t(std::max(district["prestigeLevels"].IntOr(4), 0)), levels);
        if (!ItemsOf(district["rewards"]).empty())
            EXPECT_LT(passedAfter, levels) << "its reward waits behind the last level";
    }
}

TEST(ShippedRulesTest, EveryLevelOffersEnoughQuestsThatCanBeDone) {
    for (const Json& level : Config("prestige/Levels").items()) {
        SCOPED_TRACE(level["name"].AsString());
        const std::vector<Json> quests = QuestsOf(level);
        const Json::Array& progression = level["questDifficultyProgression"].items();
        EXPECT_GE(std::ssize(progression), level["targetQuestCompletions"].AsInt());

        std::map<int, int> drawn;
        // Places count from 1, as sortOrder does. Difficulty 0 asks for the quest fixed to that
        // place, any other value for the candidates of that difficulty.
        for (int place = 1; place <= std::ssize(progression); ++place) {
            const int difficulty = progression[place - 1].AsInt();
            std::set<std::string> categories;
            bool recurring = true;
            for (const Json& quest : quests)
                if (difficulty == 0 ? quest["sortOrder"] == place : quest["difficulty"] == difficulty) {
                    categories.insert(quest["action"].Dump() + quest["resource"].Dump());
                    recurring &= quest["recurring"].BoolOr(false);
                }
            // The two other quests on display may each bar a category, and so does each earlier draw.
            const int barred = difficulty == 0 ? 0 : 2 + (recurring ? 0 : drawn[difficulty]++);
            // Three draws of one difficulty whose candidates do not all recur bar 2, 3 and 4
            // categories, and so need 3, 4 and 5. If all recur, each draw needs 3. A fixed place
            // needs just one.
            EXPECT_GT(std::ssize(categories), barred) << "too few candidates for quest " << place;
        }

        for (const Json& quest : quests) {
            SCOPED_TRACE(quest.Dump());
            EXPECT_GT(quest["value"].DoubleOr(0), 0);
            // A target is not saved, so one that grew would change with every launch.
            EXPECT_FALSE(quest.Find("growthRate"));
            // Only a quest that names a building is held to the level's plots.
            if (!Building(quest["investment"]).isNull())
                EXPECT_FALSE(Named(level["investments"], quest["investment"]).isNull());
        }
    }
}

using ShippedTrophiesTest = GameTest;

TEST_F(ShippedTrophiesTest, EveryQuestAndTrophyHasItsWordsAndAnIcon) {
    // A missing key reads "<key>", and a placeholder that nothing fills stays as it is.
    const auto whole = Not(ContainsRegex("^$|<[A-Z][A-Za-z0-9_]*>|[{][{]"));
    // A count of one before a plural, such as "buy 1 levels".
    const auto grammatical = Not(ContainsRegex("(^|[^0-9.,])1 [A-Za-z]+s\\b"));
    Launch();
    std::set<std::string> names;
    // Paired with the level, so that two levels may share a title.
    std::set<std::pair<int, std::string>> fixedQuestTitles;
    for (const auto& trophy : ConfigManager::instance().GetConfig<TrophiesConfig>()->GetTrophyConfigs()) {
        SCOPED_TRACE(trophy->GetName());
        EXPECT_TRUE(names.insert(trophy->GetName()).second);
        EXPECT_TRUE(trophy->CheckSanity());
        const auto model = trophy->BuildTrophyModel();
        for (int tier = 1; tier <= trophy->GetMaxTier(); ++tier) {
            EXPECT_THAT(trophy->LocalizeName(tier, model.get()), whole);
            EXPECT_THAT(trophy->LocalizeDescription(tier, model.get()), AllOf(whole, grammatical));
            EXPECT_TRUE(trophy->GetIconSprite(tier, model.get()));
        }
        if (const auto* quest = trophy->As<BaseQuestTrophyConfig>()) {
            EXPECT_THAT(quest->LocalizeInstructions(model.get()), whole);
            // The quests that a level always offers stand side by side on the board.
            if (quest->difficulty == 0)
                EXPECT_TRUE(fixedQuestTitles.emplace(quest->prestigeLevel, quest->LocalizeName(1, model.get())).second)
                    << "a second quest of the level with this title";
        }
    }
}

} // namespace
