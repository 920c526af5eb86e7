// The busy boards of a late town, drawn frame by frame only where they changed, show what a whole picture shows.
#include "support/LateTownTest.h"

#include <algorithm>
#include <string>

#include "engine/render/Renderer.h"
#include "ui/core/ViewManager.h"

namespace {

constexpr int FRAMES = 200;

class DrawnByChangesTest : public LateTownTest {
protected:
    void Settle() {
        game().Wait(5);
        ViewManager::instance().CloseAllDialogs();
        game().Wait(5);
    }

    bool TapAny(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            try {
                game().Tap(name);
                return true;
            } catch (const PlaytestError&) {
            }
        }
        return false;
    }

    /// The first frame whose picture drawn by its changes differs from the whole picture, and in how many pixels
    /// and where; empty when none does. Counts in `changing` the frames that drew something.
    std::string FirstDifference(int& changing) {
        const Bitmap kept(540, 960, true), whole(540, 960, true);
        Renderer::Current().DrawChanges(kept, true);
        for (int frame = 0; frame < FRAMES; ++frame) {
            game().Step();
            changing += !Renderer::Current().DrawChanges(kept).empty();
            Renderer::Current().Draw(whole);
            int count = 0, left = kept.width(), top = kept.height(), right = -1, bottom = -1;
            for (int y = 0; y < kept.height(); ++y)
                for (int x = 0; x < kept.width(); ++x)
                    if ((kept.Row(y)[x] & 0xffffff) != (whole.Row(y)[x] & 0xffffff)) {
                        ++count;
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            if (count > 0)
                return "frame " + std::to_string(frame) + ": " + std::to_string(count) + " pixels in x " +
                       std::to_string(left) + "-" + std::to_string(right) + ", y " + std::to_string(top) + "-" +
                       std::to_string(bottom);
        }
        return {};
    }
};

TEST_F(DrawnByChangesTest, TheTownsBoardIsTheWholePictureInEveryFrame) {
    Launch();
    Settle();
    int changing = 0;
    EXPECT_EQ(FirstDifference(changing), "");
    EXPECT_GT(changing, FRAMES / 2);
}

TEST_F(DrawnByChangesTest, TheFestivalsBoardIsTheWholePictureInEveryFrame) {
    Launch();
    Settle();
    ASSERT_TRUE(game().Run("event enter"));
    game().Wait(2);
    // The narrator's welcome and the greetings seen to, and the first buildings, which cost nothing, bought.
    for (int tap = 0, idle = 0; tap < 30 && idle < 3; ++tap) {
        idle = TapAny({"NarratorDialog", "AcceptButton", "NextButton", "ContinueButton", "CloseButton", "FreeCost"})
                   ? 0
                   : idle + 1;
        game().Wait(1);
    }
    ASSERT_EQ(ViewManager::instance().activeDialog(), nullptr);
    int changing = 0;
    EXPECT_EQ(FirstDifference(changing), "");
    EXPECT_GT(changing, FRAMES / 2);
}

} // namespace
