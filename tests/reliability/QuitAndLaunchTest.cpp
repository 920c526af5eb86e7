// Quitting and launching again is nothing that a player could notice in the save.
#include "reliability/PlayTest.h"

namespace {

/// Each number, text and switch of a save, by its path.
using Leaves = std::map<std::string, Json>;

void Flatten(const Json& json, const std::string& path, Leaves& leaves) {
    if (json.isObject())
        for (const auto& [key, value] : json.members())
            Flatten(value, path + "/" + key, leaves);
    else
        leaves[path] = json;
}

bool IsTimeStamp(std::string_view path) {
    return path.starts_with("/timers/");
}

class QuitAndLaunchTest : public PlayTest {
protected:
    /// The frames of the quit are too short for anything to be produced in them.
    Leaves QuitAndReadSave() {
        game().SetFrameSeconds(1e-7);
        game().Step(10);
        game().Quit();
        Leaves leaves;
        Flatten(Json::Parse(StoredSave::Read()), "", leaves);
        std::erase_if(leaves, [](const auto& leaf) { return IsTimeStamp(leaf.first); });
        Kill();
        return leaves;
    }

    /// Starts the clock early, so that the loading ends before the moment of the quit and earns nothing.
    void LaunchInNoTime() {
        options.now -= 10;
        Launch();
    }

    void ExpectRelaunchToChangeNothing() {
        game().Wait(7); // trophies are looked at every six seconds, and a launch would bring that forward
        Leaves before = QuitAndReadSave();
        const double quitTime = options.now;
        LaunchInNoTime();
        Leaves after = QuitAndReadSave();
        for (const auto& [path, value] : before)
            after.try_emplace(path);
        for (const auto& [path, value] : after)
            if (value.isNumber() || before[path].isNumber())
                EXPECT_NEAR(value.DoubleOr(0), before[path].DoubleOr(0), 1e-3) << path;
            else
                EXPECT_EQ(value.Dump(), before[path].Dump()) << path;
        options.now = quitTime;
        Launch();
    }
};

TEST_F(QuitAndLaunchTest, AllThroughAPlayItChangesNothingButTimeStamps) {
    Launch();
    for (int point = 0; level() < (IsLongRun() ? 8 : 4) && !HasFailure(); ++point) {
        SCOPED_TRACE(fmt::format("point {} on level {}", point, level()));
        Play(IsLongRun() ? 53 : 131);
        ExpectRelaunchToChangeNothing();
        ASSERT_LT(point, 1000) << "the play gets nowhere";
    }
}

TEST_F(QuitAndLaunchTest, NorDoesItInAFullTown) {
    LaunchLateSave();
    Play(50);
    ExpectRelaunchToChangeNothing();
}

} // namespace
