/*
 * Markup is parsed into plain text and spans, laid out into lines, and shown by labels, and the
 * tests follow it through these three stages. The parser and layout tests call their classes
 * directly, while the label tests build a view from JSON and read back pixels, links or the number
 * of layouts made. Positions in the views are relative to (540, 960), where the shown node has its
 * centre.
 */
#include "engine/widgets/Label.h"
#include "support/ViewTest.h"

namespace {

using LabelTest = ViewTest;

TEST(RichTextTest, TakesOutTagsAndLeavesAllElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><U>b</U><br><size=120%>c", "ab\nc"},
        {"<s>120</s> 108", "120 108"},
        {"<color=#ff000080>a</color><color=\"red\">b</color></color>", "ab"},
        {"<key> and </key>", "<key> and </key>"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<color=#ff>a<size=-4>b<size=nan>c<sprite name=>d<", "<color=#ff>a<size=-4>b<size=nan>c<sprite name=>d<"},
        {"a\xff", "a\uFFFD"},
    };
    // Known tags go in any letter case, even a closing one without its opening. Unknown tags and
    // those with a malformed value stay as text, and a byte that is not valid UTF-8 becomes
    // U+FFFD.
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(RichText::Parse(markup).text, text) << markup;
}

TEST(RichTextTest, AnEscapedTextShowsAsItStandsInsideAndOutsideTags) {
    for (const std::string text : {"<b>Bold</b>", "<sprite name=\"Icon\">", "a<br>b", "<lt>", "<<b>>", "Tom & <Jerry",
                                   "</color>", "李<size=200>小龙", ""}) {
        const RichText plain = RichText::Parse(RichText::Escape(text));
        EXPECT_EQ(plain.text, text);
        EXPECT_THAT(plain.spans, testing::IsEmpty()) << text;

        // Escaped text must not disturb the tag around it: a "</color>" within it leaves the outer
        // span open, which then ends just before the "!". An empty text still gives one span,
        // ending at 0.
        const RichText tinted = RichText::Parse("<color=#ff0000>" + RichText::Escape(text) + "</color>!");
        EXPECT_EQ(tinted.text, text + "!");
        ASSERT_EQ(tinted.spans.size(), 1u) << text;
        EXPECT_EQ(tinted.spans[0].end, text.size()) << text;
    }
}

TEST(RichTextTest, AClosingTagEndsTheInnermostSpanOfItsKind) {
    const RichText rich = RichText::Parse("<size=50>a<b><size=80%>bc</size>d</b>e");
    std::vector<std::pair<size_t, size_t>> ranges;
    for (const RichText::Span& span : rich.spans)
        ranges.emplace_back(span.begin, span.end);
    // The text is "abcde". The first size is not closed and runs to the end at 5; "</size>" closes
    // the inner one at 3 although the bold span is still open, and "</b>" ends that at 4. Spans
    // stand in the order in which they were opened.
    EXPECT_THAT(ranges, testing::ElementsAre(std::pair(0, 5), std::pair(1, 4), std::pair(1, 3)));
}

TEST(TextLayoutTest, LinesAreEquallyHighInEveryFontAndScript) {
    for (const Font font : {Font::Body, Font::Bold, Font::Title})
        for (const char* text : {"Größe\ngy", "面包\n面包", "a <sprite name=\"X\">\nb"})
            EXPECT_NEAR(TextLayout(RichText::Parse(text), {.font = font, .size = 40}).size().y, 96, 5) << text;
}

// The lowest row with ink between two fractions of the width.
int LowestInk(const Bitmap& picture, float from, float to) {
    // Rows count downward, so the search starts at the last one and the first row with a pixel
    // more than half opaque is the answer; -1 means that there is none.
    for (int y = picture.height() - 1; y >= 0; --y)
        for (int x = int(from * picture.width()); x < int(to * picture.width()); ++x)
            if (picture.At(x, y).a > 0.5f)
                return y;
    return -1;
}

TEST(TextLayoutTest, DigitsStandOnTheLineOfTheCharactersAroundThem) {
    for (const Font font : {Font::Body, Font::Bold, Font::Title}) {
        const TextLayout layout(RichText::Parse("第2座"), {.font = font, .size = 100});
        const Bitmap picture = layout.Rasterize({.color = Color::White()}).bitmap;
        // The narrow strip in the middle lies within the digit and the first 0.3 of the width
        // within the character before it; their feet may differ by 12 pixels at size 100.
        EXPECT_NEAR(LowestInk(picture, 0.44f, 0.56f), LowestInk(picture, 0, 0.3f), 12) << int(font);
    }
}

// The lines of `text` wrapped just after `first`, without the spaces and breaks at their ends.
std::vector<std::string> WrappedAfter(const char* text, const char* first) {
    // The 2 units of slack let `first` itself fit despite rounding, but are too few for another
    // character.
    const TextFormat format{.size = 40, .wrapWidth = TextLayout::Measure(first, {.size = 40}).x + 2};
    std::vector<std::string> broken = TextLayout(RichText::Parse(text), format).lines();
    for (std::string& line : broken)
        while (!line.empty() && (line.back() == ' ' || line.back() == '\n'))
            line.pop_back();
    return broken;
}

// Each text is wrapped just after its first part, where a plain break would leave a part alone on a line.
TEST(TextLayoutTest, NoLineHoldsALoneNumberUnitFirstCharacterOrLastTwoCharacters) {
    // In the first case "Markt auf Stufe" would fit, but 10 would then stand alone, so "Stufe"
    // moves down with it. Where no permitted break is left, as in "派出魔像", the text stays on one
    // line wider than the wrap width. A sprite appears in the lines as the character U+FFFC.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"Markt auf Stufe 10", "Markt auf Stufe", {"Markt auf", "Stufe 10"}},
        {"Sawmill to level 3.", "Sawmill to level", {"Sawmill to", "level 3."}},
        {"升级到15级", "升级到15", {"升级到", "15级"}},
        {"获得一张传说工人卡。", "获得一张传说工人", {"获得一张传说", "工人卡。"}},
        {"两张传说工人卡牌。", "两张传说工人", {"两张传说工", "人卡牌。"}},
        {"买一张卡牌。", "买一张", {"买一", "张卡牌。"}},
        {"派出魔像", "派", {"派出魔像"}},
        {"第2座\n城镇", "第2座", {"第2座", "城镇"}},
        {"Gift +50 <sprite name=\"Gem\">", "Gift +50", {"Gift", "+50 \uFFFC"}},
        {"多 450%", "多", {"多", "450%"}},
    };
    for (const auto& [text, first, lines] : cases)
        EXPECT_EQ(WrappedAfter(text, first), lines) << text;
}

// A word of a script without spaces breaks nowhere inside, an empty word is passed over, and a text measured before
// the words were known is measured anew.
TEST(TextLayoutTest, NoLineBreaksInsideAnUnbrokenWord) {
    const TextFormat narrow{.size = 40, .wrapWidth = TextLayout::Measure("两张工", {.size = 40}).x + 2};
    // Measured before the words are set, so that an answer remembered from here would show up as
    // stale below.
    const float before = TextLayout::Measure("两张工人卡牌", narrow).x;
    TextLayout::SetUnbrokenWords({"工人", "卡牌", "限时", ""});
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"两张传说工人卡牌。", "两张传说工人", {"两张传说", "工人卡牌。"}},
        {"面包，限时供应。", "面包，限", {"面包，", "限时供应。"}},
    };
    for (const auto& [text, first, lines] : cases)
        EXPECT_EQ(WrappedAfter(text, first), lines) << text;
    // Three characters fit on a line, about 120 units. With the words set, the break moves to
    // before "工人", and "卡牌" may not stand alone as the last two characters, so the second line
    // holds four characters, about 160 units.
    EXPECT_GT(TextLayout::Measure("两张工人卡牌", narrow).x, before + 20);
    // The words are shared by all layouts, so they are cleared for the tests that follow.
    TextLayout::SetUnbrokenWords({});
    EXPECT_EQ(TextLayout::Measure("两张工人卡牌", narrow).x, before);
}

TEST(TextLayoutTest, AnAbsurdFontSizeIsTheLargestThatCanBeRendered) {
    const Vec2 largest = TextLayout(RichText::Parse("a"), {.size = 1000}).size();
    EXPECT_GT(largest.x, 100);
    // The sizes go past what an int holds and up to infinity; 1000% of 3e38 also overflows a
    // float. In Fitted even the smallest size allowed, 1e5 / 4 = 25000, lies above the limit.
    for (const float size : {1e5f, 3e9f, 3e38f, INFINITY}) {
        EXPECT_EQ(TextLayout(RichText::Parse("a"), {.size = size}).size(), largest) << size;
        EXPECT_EQ(TextLayout(RichText::Parse("<size=1000%>a"), {.size = size}).size(), largest) << size;
        EXPECT_EQ(TextLayout::Fitted(RichText::Parse("a"), {.size = size}, size / 4, {1e9f, 1e9f}).size(), largest);
    }
}

TEST_F(LabelTest, ShrinksToFitAndReportsWhatStillOverflows) {
    auto& label = *Show(R"({"size": [200, 50], "Label": {"text": "Automate", "fontSize": 60, "minFontSize": 30}})")
                       .GetComponent<Label>();
    EXPECT_FALSE(label.Overflows());
    // The lower bound shows that the text shrinks no further than it must to fit the width of 200.
    EXPECT_THAT(label.TextRect().width, testing::AllOf(testing::Gt(180), testing::Le(201)));

    label.SetText("Automatisierungsstufe");
    // Even at the minimum font size of 30 the longer word is wider than 200, and it fits once the
    // node is 400 wide.
    EXPECT_TRUE(label.Overflows());
    label.node().SetSize({400, 50});
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, FindsTheLinkUnderAPointAlsoWhenMirrored) {
    auto& label = *Show(R"({"size": [600, 200], "Label": {"alignment": "TopLeft",
                            "text": "<link=\"https://a/?b=c\">MMMM</link>MMMM"}})")
                       .GetComponent<Label>();
    // The node's top left corner is at (540 - 300, 960 + 100), so this point lies 20 units inside
    // it both ways, on the first letter of the link.
    const Vec2 onLink{540 - 280, 960 + 80};
    EXPECT_EQ(label.LinkAt(onLink), "https://a/?b=c");
    EXPECT_EQ(label.LinkAt(onLink + Vec2{150, 0}), std::nullopt);
    EXPECT_EQ(label.LinkAt(onLink - Vec2{0, 100}), std::nullopt);

    label.node().SetScale({-1, 1});
    EXPECT_EQ(label.LinkAt(onLink), std::nullopt);
    // Mirrored about the centre at x = 540, the link's start moves from 280 units left of it to
    // 280 units right.
    EXPECT_EQ(label.LinkAt({540 + 280, onLink.y}), "https://a/?b=c");
}

TEST_F(LabelTest, IsDrawnAnewWhenItsTextOrColourChanges) {
    auto& label = *Show(R"({"size": [600, 600], "Label": {"text": "I", "fontSize": 400, "color": "#ff0000",
                            "outlineWidth": 16, "outlineColor": "#0000ff"}})")
                       .GetComponent<Label>();
    EXPECT_EQ(ColorAt({540, 960}), 0xff0000u);
    // 34 units from the centre is past the stem of the "I" but still within its outline.
    EXPECT_EQ(ColorAt({540 + 34, 960}), 0x0000ffu);
    // The colour is a plain field with no setter to announce the change, so the draw itself has to
    // notice it.
    label.color = {0, 1, 0, 1};
    EXPECT_EQ(ColorAt({540, 960}), 0x00ff00u);
    label.SetText("O");
    // The centre now falls in the hole of the "O", where the background shows.
    EXPECT_EQ(ColorAt({540, 960}), 0u);
}

// A new text is laid out once for each format in which it is measured; the draw takes the layout of its own.
TEST_F(LabelTest, ANewTextIsLaidOutOnceForEachFormatThatItIsMeasuredIn) {
    Show(R"({"size": [900, 200], "RowLayout": {"fitChildWidth": true, "fitChildHeight": true}, "children": [
        {"name": "Wrapped", "Label": {"text": "1.234K", "color": "#ffffff"}},
        {"name": "Unwrapped", "Label": {"text": "5.678K", "wrap": false, "color": "#ffffff"}}]})");
    const std::tuple<const char*, const char*, size_t> cases[] = {{"Wrapped", "1.235K", 2}, {"Unwrapped", "5.679K", 1}};
    for (const auto& [name, text, layouts] : cases) {
        // Drawn once beforehand, so that layouts still due from the old texts are not counted with
        // the new one's.
        ColorAt({540, 960});
        const size_t before = TextLayout::madeCount();
        Find<Label>(name).SetText(text);
        // The pixel is not looked at; the call is there to make the view measure and draw the new
        // text.
        ColorAt({540, 960});
        EXPECT_EQ(TextLayout::madeCount() - before, layouts) << name;
        EXPECT_GT(Find<Label>(name).TextRect().width, 50) << name;
    }
}

} // namespace
