#include "engine/widgets/VectorLine.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"
#include "support/ViewTest.h"

namespace {

constexpr uint32_t BLACK = 0, RED = 0xff0000, BLUE = 0x0000ff;
constexpr Vec2 CENTRE{540, 960};

float Distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

TEST(SplineTest, PassesThroughEveryAnchorInOrder) {
    const std::vector<Vec2> anchors{{0, 0}, {300, 40}, {-200, 500}, {120, 900}, {118, 905}, {600, 1600}};
    for (const int segments : {1, 5, 50, 200}) {
        const std::vector<Vec2> points = Spline::Interpolate(anchors, segments);
        ASSERT_GE(points.size(), anchors.size()) << segments;
        EXPECT_EQ(points.size(), size_t(std::max(segments, int(anchors.size()) - 1)) + 1) << segments;
        size_t next = 0;
        for (const Vec2 point : points)
            if (next < anchors.size() && point == anchors[next])
                ++next;
        EXPECT_EQ(next, anchors.size()) << "an anchor is missing or out of order with " << segments << " segments";
    }
}

TEST(SplineTest, StaysNearItsAnchorsAndAnswersTheFewCases) {
    // A gentle curve does not swing far beyond the box of its anchors.
    const std::vector<Vec2> anchors{{0, 0}, {100, 200}, {0, 400}, {100, 600}};
    for (const Vec2 point : Spline::Interpolate(anchors, 60)) {
        EXPECT_GT(point.x, -40);
        EXPECT_LT(point.x, 140);
        EXPECT_GE(point.y, -1);
        EXPECT_LE(point.y, 601);
    }
    EXPECT_TRUE(Spline::Interpolate({}, 50).empty());
    EXPECT_EQ(Spline::Interpolate(std::vector<Vec2>{{3, 4}}, 50), std::vector<Vec2>{Vec2(3, 4)});
    // Two anchors in one place still answer both.
    EXPECT_EQ(Spline::Interpolate(std::vector<Vec2>{{3, 4}, {3, 4}}, 4), (std::vector<Vec2>{{3, 4}, {3, 4}}));
}

TEST(PolylineMeasureTest, AnswersPointsByTheFractionOfTheLength) {
    const PolylineMeasure straight({{10, 10}, {110, 10}});
    EXPECT_EQ(straight.PointAt(0), Vec2(10, 10));
    EXPECT_EQ(straight.PointAt(1), Vec2(110, 10));
    EXPECT_EQ(straight.PointAt(0.5f), Vec2(60, 10));
    // Beyond the ends, the ends.
    EXPECT_EQ(straight.PointAt(-0.2f), Vec2(10, 10));
    EXPECT_EQ(straight.PointAt(1.7f), Vec2(110, 10));

    // An L of 300 then 100: a quarter of 400 is on the first leg, seven eighths on the second.
    const PolylineMeasure bent({{0, 0}, {300, 0}, {300, 100}});
    EXPECT_FLOAT_EQ(bent.length(), 400);
    EXPECT_LT(Distance(bent.PointAt(0.25f), {100, 0}), 1e-3f);
    EXPECT_LT(Distance(bent.PointAt(0.875f), {300, 50}), 1e-3f);
    EXPECT_EQ(bent.PointAt(0.75f), Vec2(300, 0));

    EXPECT_EQ(PolylineMeasure().PointAt(0.5f), Vec2());
    EXPECT_EQ(PolylineMeasure({{5, 5}, {5, 5}}).PointAt(0.5f), Vec2(5, 5));
}

TEST(PolylineMeasureTest, TheSplinesEndsAreItsFirstAndLastAnchor) {
    const std::vector<Vec2> anchors{{0, -900}, {200, -600}, {-150, -200}, {40, 0}};
    VectorLine line;
    line.capacity = 51;
    line.MakeSpline(anchors);
    EXPECT_EQ(line.points().size(), 51u);
    EXPECT_EQ(line.GetPoint(0), anchors.front());
    EXPECT_EQ(line.GetPoint(1), anchors.back());
    // The middle of the length lies between the middle anchors, not at the middle of the index range.
    const Vec2 middle = line.GetPoint(0.5f);
    EXPECT_GT(middle.y, -700);
    EXPECT_LT(middle.y, -150);
}

class VectorLineTest : public ViewTest {
protected:
    /// A plain colour, 40 by 20, as a texture.
    Sprite Plain(const std::string& name, uint32_t rgb) {
        const Bitmap bitmap(40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                bitmap.Row(y)[x] = 0xff000000 | rgb;
        EXPECT_TRUE(bitmap.SavePng(folder.path() / (name + ".png")));
        return std::make_shared<SpriteAsset>(name, Vec2{40, 20}, Insets{},
                                             std::make_shared<FolderSource>(folder.path()), name + ".png");
    }

    VectorLine& ShowLine(std::vector<Vec2> points) {
        Node& node = Show(R"({"size": [1080, 1920]})");
        VectorLine& line = node.AddComponent<VectorLine>();
        line.lineWidth = 40;
        line.texture = Plain("Line", RED);
        line.SetPoints(std::move(points));
        return line;
    }

    TemporaryFolder folder;
};

TEST_F(VectorLineTest, DrawsItsWidthAlongThePointsWithWeldedJoins) {
    // Right, then up: a right angle at the centre.
    ShowLine({{-300, 0}, {0, 0}, {0, 300}});
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-150, 0}), RED);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-150, 15}), RED);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-150, 28}), BLACK);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{0, 150}), RED);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{28, 150}), BLACK);
    // The outer corner of the turn is filled, which pieces that only met end to end would leave open.
    EXPECT_EQ(ColorAt(CENTRE + Vec2{15, -15}), RED);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-320, 0}), BLACK);
}

TEST_F(VectorLineTest, DrawsTheCapsOfItsNamedEndCapPastBothEnds) {
    VectorLine::SetEndCap("TestCap",
                          {.mirrored = true, .lineTexture = Plain("CapLine", RED), .capTexture = Plain("Cap", BLUE)});
    VectorLine& line = ShowLine({{-200, 0}, {200, 0}});
    line.texture = nullptr; // the cap's line texture serves
    line.endCap = "TestCap";
    EXPECT_EQ(ColorAt(CENTRE), RED);
    // A cap as wide as the line and twice as long, as its texture is.
    EXPECT_EQ(ColorAt(CENTRE + Vec2{240, 0}), BLUE);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{-240, 0}), BLUE);
    EXPECT_EQ(ColorAt(CENTRE + Vec2{300, 0}), BLACK);
    line.endCap = "NoSuchCap";
    EXPECT_EQ(ColorAt(CENTRE + Vec2{240, 0}), BLACK);
    EXPECT_EQ(ColorAt(CENTRE), BLACK) << "without a texture of its own or its cap's, it is only measured";
}

} // namespace
