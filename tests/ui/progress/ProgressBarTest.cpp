/*
 * Checks a linear progress bar and a ring, built from templates, on the text, fill, marker, glide
 * and colour that they show. The fixture holds one bar, and Set gives it a range and a value
 * before a test reads the results. Tests of motion let time pass with RunFor, then look at a state
 * in the middle or at rest.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/util/StringUtil.h"
#include "support/ViewTest.h"
#include "ui/progress/ProgressBarBehaviour.h"
#include "ui/progress/RadialProgressBarBehaviour.h"

namespace {

class ProgressBarTest : public ViewTest {
protected:
    // The limits go in before the value, so that it meets its own range and not that of the case
    // before, as one bar serves a whole table of cases. Refresh then picks up the flags that a
    // test wrote straight into the bar's fields.
    void Set(double least, double value, double most) {
        bar.SetMinValue(least);
        bar.SetMaxValue(most);
        bar.SetCurrentValue(value);
        bar.Refresh();
    }

    ProgressBarBehaviour& bar = *Show(R"({"template": "ProgressBar", "ProgressBarBehaviour": {"marker": "#Marker"},
                                          "children": [{"name": "Marker", "Image": {}}]})")
                                     .GetComponent<ProgressBarBehaviour>();
};

TEST_F(ProgressBarTest, ShowsItsValueAsTextAndFill) {
    struct Case {
        double least, value, most;
        bool percent, whole;
        const char* text;
        float fill;
    };
    // The text may be rounded while the fill is not: 2.5 of 9.5 reads 2/10 but fills 2.5 / 9.5.
    // The fill counts from the minimum, so 15 between 10 and 20 gives 5 / 10 = 0.5. A whole
    // percentage is cut, not rounded: 42.9 reads 42%.
    for (const Case& c : std::initializer_list<Case>{{0, 2.5, 9.5, false, true, "2/10", 2.5f / 9.5f},
                                                     {0, 2.5, 5, false, false, "2.5/5", 0.5f},
                                                     {0, 30, 10, false, true, "10/10", 1},
                                                     {5, -3, 10, false, true, "0/10", 0},
                                                     {10, 15, 20, false, true, "15/20", 0.5f},
                                                     {0, 429, 1000, true, true, "42%", 0.429f},
                                                     {0, 425, 1000, true, false, "42.5%", 0.425f},
                                                     {0, 0, 0, true, true, "100%", 0},
                                                     {4, 4, 4, false, true, "4/4", 1}}) {
        bar.percentProgress = c.percent;
        bar.wholeNumbers = c.whole;
        Set(c.least, c.value, c.most);
        EXPECT_EQ(bar.label->text, c.text);
        EXPECT_FLOAT_EQ(bar.slider->value, c.fill) << c.text;
        // The marker has to stand at the right edge of the fill, whatever the value.
        EXPECT_NEAR(bar.marker->node().worldPosition().x, bar.slider->fill->worldBounds().max().x, 0.01) << c.text;
    }
}

TEST_F(ProgressBarTest, APercentageIsWrittenAsThePlayersLanguageWritesIt) {
    bar.percentProgress = true;
    StringUtil::SetNumberCulture(StringUtil::NumberCultureOf("German"));
    for (const bool whole : {true, false}) {
        bar.wholeNumbers = whole;
        Set(0, 425, 1000);
        EXPECT_EQ(bar.label->text, whole ? "42\u00A0%" : "42,5\u00A0%");
    }
    // The culture is set by a static call and would outlast this test. The checks above are
    // EXPECT, which do not return on failure, so this line is still reached.
    StringUtil::SetNumberCulture({});
}

TEST_F(ProgressBarTest, EveryGlideArrivesAndEnds) {
    struct Case {
        double least, from, to, most, end;
    };
    // The cases cover an end that must be exact (0.7), values beyond the range of a float (9e40),
    // targets outside the limits (99 ends at 10, and 2 at 5) and a range without width.
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, 0.7, 3, 0.7}, {0, 9e40, 1e39, 1e41, 1e39}, {0, 1, 99, 10, 10}, {5, 8, 2, 10, 5}, {4, 0, 4, 4, 4}}) {
        Set(c.least, c.from, c.most);
        bar.SetTweenValue(c.to);
        RunFor(2);
        EXPECT_EQ(bar.currentValue(), c.end);
        EXPECT_LT(bar.tweenValue(), 0) << c.to;
    }
}

TEST_F(ProgressBarTest, SettingTheValueEndsAGlideAndAFullBarChangesColour) {
    bar.fillingBarColor = {1, 0, 0, 1};
    bar.filledBarColor = {0, 1, 0, 1};
    Set(0, 0, 10);
    bar.SetTweenValue(10);
    RunFor(0.1);
    // Shows that the glide is still under way, without which the next call would have nothing to
    // end.
    EXPECT_THAT(bar.currentValue(), testing::AllOf(testing::Gt(0), testing::Lt(9)));
    bar.SetCurrentValue(3);
    // Long enough for the glide to reach 10 if it were still alive.
    RunFor(2);
    EXPECT_EQ(bar.currentValue(), 3);
    EXPECT_EQ(bar.fillColor(), bar.fillingBarColor);
    bar.SetCurrentValue(9.6);
    EXPECT_EQ(bar.fillColor(), bar.filledBarColor);
}

TEST_F(ProgressBarTest, APulseStartedTwiceStillGivesTheColourBack) {
    // The second start falls within the first pulse, when the colour is already faded. Taking that
    // colour as the one to give back would lose the white.
    for (int i = 0; i < 2; ++i) {
        bar.StartAnimation();
        RunFor(0.3);
    }
    EXPECT_LT(bar.fillColor().a, 0.6);
    bar.StopAnimation();
    RunFor(0.3);
    EXPECT_EQ(bar.fillColor(), Color::White());
}

TEST_F(ProgressBarTest, ARingFillsFromZeroWhateverItsMinimum) {
    auto& ring = *Show(R"({"template": "RadialProgressBar"})").GetComponent<RadialProgressBarBehaviour>();
    EXPECT_EQ(ring.slider->fillAmount, 0);
    ring.SetMinValue(2);
    ring.SetMaxValue(8);
    ring.SetCurrentValue(2);
    // The fill is 2 / 8 = 0.25; counted from the minimum of 2 it would be 0.
    EXPECT_EQ(ring.slider->fillAmount, 0.25f);
}

} // namespace
