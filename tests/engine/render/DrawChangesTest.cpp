#include "engine/render/Renderer.h"

#include <numbers>

#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteEffects.h"
#include "support/TemporaryFolder.h"
#include "support/ViewTest.h"

namespace {

constexpr float FRAME_AREA = 540 * 960;

constexpr const char* BOARD = R"({"Camera": {"backgroundColor": "#102030"}, "children": [
    {"name": "Field", "size": [900, 1500], "Image": {"solid": true, "color": "#335533"}},
    {"name": "Drone", "position": [-200, 300], "size": [80, 80], "Image": {}},
    {"name": "Cloud", "position": [200, 300], "size": [300, 120], "CanvasGroup": {"alpha": 0.6},
     "children": [{"size": [300, 120], "Image": {"solid": true, "color": "#ffffff"}}]},
    {"name": "Money", "position": [0, 700], "size": [600, 100],
     "Label": {"text": "12 gold", "color": "#ffee00", "outlineWidth": 3}},
    {"name": "Shelf", "position": [300, -300], "size": [200, 200],
     "children": [{"name": "Crate", "size": [100, 100], "Image": {"solid": true, "color": "#aa5500"}}]},
    {"name": "Rail", "position": [-300, -300], "size": [200, 200]},
    {"name": "Bar", "position": [0, -700], "size": [800, 60],
     "Image": {"solid": true, "color": "#00aaff", "fillAmount": 0.3}}]})";

constexpr const char* LIST = R"({"template": "ScrollList", "size": [600, 700], "overrides": {"Content": {
    "ColumnLayout": {"padding": 0}, "children": [
        {"height": 400, "Image": {"solid": true, "color": "#ff0000"}},
        {"height": 400, "Label": {"text": "Row", "color": "#ffffff"}},
        {"height": 400, "Image": {"solid": true, "color": "#0000ff"}}]}}})";

/// Counts the times that it is drawn, noted or painted.
class Counted : public Graphic {
public:
    void Draw(Painter& painter) override {
        ++draws;
        painter.FillRect(node().rect(), Color{1, 0, 0, 0.5f});
    }

    int draws = 0;
};

/// An image that counts the times that it is drawn or noted.
class CountedImage : public Image {
public:
    void Draw(Painter& painter) override {
        ++draws;
        Image::Draw(painter);
    }

    int draws = 0;
};

/// A label that counts the times that it is drawn or noted.
class CountedLabel : public Label {
public:
    void Draw(Painter& painter) override {
        ++draws;
        Label::Draw(painter);
    }

    int draws = 0;
};

class DrawChangesTest : public ViewTest {
protected:
    DrawChangesTest() {
        const Bitmap bitmap(80, 80);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                bitmap.Row(y)[x] =
                    0xff000000 | (y < 40 ? (x < 40 ? 0xff0000 : 0x00ff00) : (x < 40 ? 0x0000ff : 0xffffff));
        EXPECT_TRUE(bitmap.SavePng(folder.path() / "q.png"));
        // The same framed by a clear border, a fifth of its side wide.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (std::min({x, y, 79 - x, 79 - y}) < 16)
                    bitmap.Row(y)[x] = 0;
        EXPECT_TRUE(bitmap.SavePng(folder.path() / "framed.png"));
        Show(BOARD);
        Find<Image>("Drone").sprite = Picture("q.png");
        Step();
    }

    /// Writes an opaque white picture of 80 pixels square with a clear square of the given half side in its middle.
    void SaveHoled(const char* file, int halfHole) const {
        const Bitmap bitmap(80, 80);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                bitmap.Row(y)[x] = std::max(std::abs(x - 40), std::abs(y - 40)) < halfHole ? 0 : 0xffffffff;
        ASSERT_TRUE(bitmap.SavePng(folder.path() / file));
    }

    Sprite Picture(const char* file) const {
        return std::make_shared<SpriteAsset>(file, Vec2{80, 80}, Insets{},
                                             std::make_shared<FolderSource>(folder.path()), file);
    }

    /// Draws the changes into the kept picture, and answers the share of the frame that they cover.
    float DrawChanges() {
        float area = 0;
        for (const Rect& rect : Renderer::Current().DrawChanges(kept))
            area += rect.width * rect.height;
        return area / FRAME_AREA;
    }

    /// The pixels in which the kept picture differs from one drawn whole.
    int Differences() {
        const Bitmap whole(540, 960, true);
        Renderer::Current().Draw(whole);
        int count = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                count += (kept.Row(y)[x] & 0xffffff) != (whole.Row(y)[x] & 0xffffff);
        return count;
    }

    TemporaryFolder folder;
    const Bitmap kept{540, 960, true};
};

TEST_F(DrawChangesTest, DrawsOnlyWhatChangedAndGetsTheWholePicture) {
    EXPECT_EQ(DrawChanges(), 1);
    ScrollView* list = nullptr;
    const std::tuple<const char*, std::function<void()>, float> steps[] = {
        {"nothing", [] {}, 0},
        {"move", [&] { Find("Drone").SetPosition({-163, 287.5f}); }, 0.02f},
        {"turn", [&] { Find("Drone").SetRotation(20); }, 0.02f},
        {"scale", [&] { Find("Drone").SetScale(1.3f); }, 0.03f},
        {"fade", [&] { Find<CanvasGroup>("Cloud").alpha = 0.3f; }, 0.05f},
        {"hide", [&] { Find("Cloud").SetActive(false); }, 0.05f},
        {"show", [&] { Find("Cloud").SetActive(true); }, 0.05f},
        {"reparent", [&] { Find("Crate").SetParent(&Find("Rail")); }, 0.05f},
        {"put below", [&] { Find("Drone").SetSiblingIndex(0); }, 0.02f},
        {"put above", [&] { Find("Drone").SetAsLastSibling(); }, 0.02f},
        {"text", [&] { Find<Label>("Money").SetText("1 234 567 gold"); }, 0.1f},
        {"fill", [&] { Find<Image>("Bar").fillAmount = 0.8f; }, 0.05f},
        {"nothing again", [] {}, 0},
        {"open a view", [&] { list = Show(LIST).GetComponent<ScrollView>(); }, 1},
        {"scroll", [&] { list->SetVerticalNormalizedPosition(0.4f); }, 0.5f},
        {"close the view", [&] { list->node().Destroy(); }, 1},
        {"recolour", [&] { Find<Image>("Field").color = Color{0.6f, 0.2f, 0.2f, 1}; }, 1},
    };
    for (const auto& [name, change, most] : steps) {
        change();
        Step();
        EXPECT_LE(DrawChanges(), most) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A graphic that draws as it drew the frame before is noted as it was: neither it nor anything else is drawn. Anything
// that it draws from, changed alone, has it noted and drawn anew, and the picture stays whole.
TEST_F(DrawChangesTest, AGraphicIsNotedAgainOnlyWhenWhatItDrawsFromChanges) {
    Node& window = Node::Create("Window", &Find("Field"));
    window.SetSize({400, 400});
    window.AddComponent<Mask>();
    Node& tile = Node::Create("Tile", &window);
    tile.SetSize({160, 160});
    tile.SetPosition({0, -90});
    CountedImage& image = tile.AddComponent<CountedImage>();
    image.sprite = Picture("q.png");
    Node& sign = Node::Create("Sign", &window);
    sign.SetSize({300, 80});
    sign.SetPosition({0, 120});
    CountedLabel& label = sign.AddComponent<CountedLabel>();
    label.text = "12 gold";
    label.color = Color{1, 0.9f, 0, 1};
    ShineEffect* shine = nullptr;
    const auto shineFor = [&](bool on) {
        shine = &tile.AddComponent<ShineEffect>();
        // It sweeps on as long as the test runs.
        shine->sweepSeconds = 1000;
        shine->SetEnabled(on);
    };
    enum Drawn { NEITHER, IMAGE, LABEL, BOTH };
    const std::tuple<const char*, std::function<void()>, Drawn> steps[] = {
        {"moved", [&] { tile.SetPosition({3, -90}); }, IMAGE},
        {"turned", [&] { tile.SetRotation(10); }, IMAGE},
        {"grown", [&] { tile.SetSize({180, 180}); }, IMAGE},
        {"recoloured", [&] { image.color = Color{1, 0.5f, 0.5f, 1}; }, IMAGE},
        {"another sprite", [&] { image.sprite = Picture("framed.png"); }, IMAGE},
        {"shown pressed", [&] { image.overrideSprite = Picture("q.png"); }, IMAGE},
        {"fitted", [&] { image.preserveAspect = true; }, IMAGE},
        {"tiled", [&] { image.type = ImageType::Tiled; }, IMAGE},
        {"tiles moved", [&] { image.tileOffset = {0.3f, 0}; }, IMAGE},
        {"filled less", [&] { image.fillAmount = 0.5f; }, IMAGE},
        {"filled round", [&] { image.fillMethod = FillMethod::Clockwise; }, IMAGE},
        {"shone", [&] { shineFor(true); }, IMAGE},
        {"no longer shone", [&] { shine->SetEnabled(false); }, IMAGE},
        {"new text", [&] { label.SetText("13 gold"); }, LABEL},
        {"smaller", [&] { label.fontSize = 30; }, LABEL},
        {"outlined", [&] { label.outlineWidth = 2; }, LABEL},
        {"shadowed", [&] { label.shadowDepth = 2; }, LABEL},
        {"label recoloured", [&] { label.color = Color{0.5f, 1, 1, 1}; }, LABEL},
        {"set left", [&] { label.alignment = Alignment::Left; }, LABEL},
        {"in another font", [&] { label.font = Font::Title; }, LABEL},
        {"label moved", [&] { sign.SetPosition({0, 124}); }, LABEL},
        {"faded", [&] { window.AddComponent<CanvasGroup>().alpha = 0.6f; }, BOTH},
        {"greyed", [&] { window.AddComponent<GrayscaleEffect>(); }, BOTH},
        {"clipped", [&] { window.SetSize({280, 400}); }, BOTH},
        {"nothing", [] {}, NEITHER},
    };
    const auto drawnAfter = [&](const std::function<void()>& change) {
        change();
        Step();
        image.draws = label.draws = 0;
        DrawChanges();
        return std::pair(image.draws > 0, label.draws > 0);
    };
    drawnAfter([] {});
    for (const auto& [name, change, drawn] : steps) {
        // A band of light that sweeps has its sprite noted each frame.
        const bool shining = shine && shine->enabled();
        // A sprite that the cache did not know yet is noted again once it does.
        drawnAfter([] {});
        EXPECT_EQ(drawnAfter([] {}), std::pair(shining, false)) << "before " << name;
        EXPECT_EQ(drawnAfter(change), std::pair(drawn == IMAGE || drawn == BOTH || shining, drawn >= LABEL)) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// Each frame notes every graphic; one that is painted too is drawn twice.
TEST_F(DrawChangesTest, WhatAnOpaqueGraphicHidesIsNotPainted) {
    Node& drone = Find("Drone");
    Node& under = Node::Create("Under", drone.parent());
    under.SetSize({60, 60});
    under.SetSiblingIndex(0);
    Counted& counted = under.AddComponent<Counted>();
    const auto beneathTheDrone = [&](Vec2 offset) {
        under.SetAsLastSibling();
        drone.SetAsLastSibling();
        under.SetPosition(drone.position() + offset);
    };
    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"beneath the field", [] {}, 1},
        {"the field lets it through", [&] { Find<Image>("Field").color.a = 0.9f; }, 2},
        {"beneath the field tiled with an opaque picture",
         [&] {
             Image& field = Find<Image>("Field");
             field.color.a = 1;
             field.sprite = Find<Image>("Drone").sprite;
             field.type = ImageType::Tiled;
         },
         1},
        {"beneath the drone", [&] { Find<Image>("Field").color.a = 1, beneathTheDrone({}); }, 1},
        {"the drone lets it through", [&] { Find<Image>("Drone").color.a = 0.5f; }, 2},
        {"beside the drone", [&] { Find<Image>("Drone").color.a = 1, beneathTheDrone({30, 0}); }, 2},
    };
    for (const auto& [name, change, draws] : steps) {
        change();
        Step();
        DrawChanges();
        // Only the graphic beneath changes.
        under.SetPosition(under.position() + Vec2{0, 0.25f});
        Step();
        counted.draws = 0;
        DrawChanges();
        EXPECT_EQ(counted.draws, draws) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// The drone, framed, hides what lies under its opaque middle, and that also where more than the drone is drawn again.
TEST_F(DrawChangesTest, WhatTheOpaquePartOfALaterGraphicHidesIsNotPainted) {
    Node& drone = Find("Drone");
    Find<Image>("Drone").sprite = Picture("framed.png");
    Node& under = Node::Create("Under", drone.parent());
    under.SetSize({16, 16});
    under.SetSiblingIndex(1);
    under.SetPosition(drone.position());
    Counted& counted = under.AddComponent<Counted>();
    Node& cloud = Find("Cloud");
    cloud.SetPosition(drone.position());
    Step();
    DrawChanges();
    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"it alone moves", [] {}, 1},
        {"the cloud over all fades as it moves", [&] { Find<CanvasGroup>("Cloud").alpha -= 0.1f; }, 1},
        {"it moves to the frame", [&] { under.SetPosition(drone.position() + Vec2{30, 0}); }, 2},
    };
    for (const auto& [name, change, draws] : steps) {
        change();
        under.SetPosition(under.position() + Vec2{0, 0.25f});
        Step();
        counted.draws = 0;
        DrawChanges();
        EXPECT_EQ(counted.draws, draws) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A record keeps what the cache knew of its sprite's opaque pixels for the next frame's record of the graphic, only
// while that draws the same bitmap: given a sprite with a clear middle, what lies under the middle is painted again.
TEST_F(DrawChangesTest, WhatASpriteHidStaysHiddenOnlyWhileTheSameBitmapIsDrawn) {
    SaveHoled("holed.png", 20);
    Node& drone = Find("Drone");
    Node& under = Node::Create("Under", drone.parent());
    under.SetSize({16, 16});
    under.SetSiblingIndex(1);
    under.SetPosition(drone.position());
    Counted& counted = under.AddComponent<Counted>();
    Step();
    DrawChanges();
    const std::tuple<const char*, const char*, int> steps[] = {
        {"opaque, as the cache finds it", nullptr, 1},
        {"opaque, as the last record knew it", nullptr, 1},
        {"opaque again, as the last record knew it", nullptr, 1},
        {"holed, not kept yet", "holed.png", 2},
        {"holed, as the cache finds it", nullptr, 2},
        {"holed, as the last record knew it", nullptr, 2},
    };
    for (const auto& [name, file, draws] : steps) {
        if (file)
            Find<Image>("Drone").sprite = Picture(file);
        under.SetPosition(under.position() + Vec2{0, 0.25f});
        Step();
        counted.draws = 0;
        DrawChanges();
        EXPECT_EQ(counted.draws, draws) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A graphic whose middle a later opaque crate covers is drawn again only on either side of the crate, noted once and
// painted once over both sides; one that Cairo samples smoothly, such as a turned rectangle, is drawn again across the
// crate too, as a cut may round its pixels otherwise.
TEST_F(DrawChangesTest, AGraphicHalfCoveredIsPaintedOnlyBesideWhatCoversIt) {
    Find("Crate").SetSize({240, 240});
    Node& under = Node::Create("Under", Find("Shelf").parent());
    under.SetSize({400, 100});
    under.SetSiblingIndex(1);
    under.SetPosition(Find("Shelf").position());
    Counted& counted = under.AddComponent<Counted>();
    Step();
    DrawChanges();
    // The graphic's box, and what is left of it beside the crate.
    const float whole = 208.f * 65 / FRAME_AREA, beside = 2 * 44.f * 65 / FRAME_AREA;
    const std::tuple<const char*, Vec2, float, float> steps[] = {
        {"half under the crate", {0, 0.25f}, 0, beside},
        {"turned, half under the crate", {0, 0}, 3, whole},
        {"beside the crate", {0, 200}, 0, whole},
    };
    for (const auto& [name, by, degrees, most] : steps) {
        under.SetPosition(under.position() + by);
        under.SetRotation(degrees);
        Step();
        DrawChanges();
        under.SetPosition(under.position() + Vec2{0, 0.25f});
        Step();
        counted.draws = 0;
        EXPECT_LE(DrawChanges(), most) << name;
        EXPECT_EQ(counted.draws, 2) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A graphic under changes far apart is painted once over all their rectangles, by Cairo or by the painter's own blend,
// faded or not, and nowhere between them, where what it leaves through would be laid twice. One that Cairo samples
// smoothly is painted in each rectangle alone. The pane, unchanged, is noted as it was and only painted.
TEST_F(DrawChangesTest, AGraphicUnderChangesApartIsPaintedOnceOverAllOfThem) {
    const Bitmap glass(80, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            glass.Row(y)[x] = 0x80402010u + uint32_t(x % 7);
    ASSERT_TRUE(glass.SavePng(folder.path() / "glass.png"));
    Node& under = Node::Create("Under", Find("Shelf").parent());
    under.SetSize({480, 80});
    under.SetPosition({0, -460});
    Counted& counted = under.AddComponent<Counted>();
    Node& pane = Node::Create("Pane", Find("Shelf").parent());
    pane.SetSize({480, 80});
    pane.SetPosition({0, -460});
    CountedImage& image = pane.AddComponent<CountedImage>();
    image.sprite = Picture("glass.png");
    std::vector<Node*> marks;
    for (const float x : {-200.f, 0.f, 200.f}) {
        Node& mark = Node::Create("Mark", Find("Shelf").parent());
        mark.SetSize({10, 10});
        mark.SetPosition({x, -460});
        mark.AddComponent<Image>().solid = true;
        marks.push_back(&mark);
    }
    Step();
    DrawChanges();
    const std::tuple<const char*, float, int, float> cases[] = {
        {"upright", 0, 1, 1}, {"faded", 0, 1, 0.7f}, {"turned", 2, 3, 0.7f}};
    for (const auto& [name, degrees, paints, alpha] : cases) {
        under.SetRotation(degrees);
        image.color.a = alpha;
        Step();
        DrawChanges();
        for (Node* mark : marks)
            mark->SetPosition(mark->position() + Vec2{0, 3});
        Step();
        counted.draws = image.draws = 0;
        EXPECT_EQ(Renderer::Current().DrawChanges(kept).size(), 3) << name;
        EXPECT_EQ(counted.draws, 1 + paints) << name;
        EXPECT_EQ(image.draws, 1) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A graphic that changes under the opaque crate drawn after it changes nothing that shows: only what the crate leaves
// of it is drawn again. Once it is put above the crate, or the crate lets it through or moves off, all of it is.
TEST_F(DrawChangesTest, WhatALaterOpaqueGraphicHidesOfAChangeIsNotDrawnAgain) {
    Node& crate = Find("Crate");
    Node& under = Node::Create("Under", Find("Shelf").parent());
    under.SetSize({60, 60});
    under.SetSiblingIndex(1);
    const Vec2 middle = Find("Shelf").position();
    under.SetPosition(middle);
    under.AddComponent<Counted>();
    Step();
    DrawChanges();
    // In pixels, the least and most drawn again; the graphic reaches about 34 by 34.
    const std::tuple<const char*, std::function<void()>, float, float> steps[] = {
        {"under the crate", [&] { under.SetPosition(middle + Vec2{0, 0.25f}); }, 0, 0},
        {"a third out from under it", [&] { under.SetPosition(middle + Vec2{40, 0}); }, 1, 14 * 36},
        {"back under it", [&] { under.SetPosition(middle); }, 1, 14 * 36},
        {"put above it", [&] { under.SetAsLastSibling(); }, 34 * 34, 2 * 34 * 34},
        {"put below it", [&] { under.SetSiblingIndex(1); }, 34 * 34, 2 * 34 * 34},
        {"under it as it lets it through", [&] { Find<Image>("Crate").color.a = 0.5f; }, 34 * 34, FRAME_AREA},
        {"under it as it moves off",
         [&] {
             Find<Image>("Crate").color.a = 1;
             Step();
             DrawChanges();
             crate.SetPosition({200, 0});
             under.SetPosition(middle + Vec2{0, 0.25f});
         },
         34 * 34, FRAME_AREA},
    };
    for (const auto& [name, change, least, most] : steps) {
        change();
        Step();
        const float drawn = DrawChanges() * FRAME_AREA;
        EXPECT_GE(drawn, least) << name;
        EXPECT_LE(drawn, most) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// A sprite known to be opaque in every pixel is copied rather than blended. One with a clear spot in its middle is
// blended, drawn alone or tiled, so that the field shows through the spot.
TEST_F(DrawChangesTest, OnlyASpriteOpaqueInEveryPixelIsCopied) {
    SaveHoled("spot.png", 10);
    Node& drone = Find("Drone");
    Image& image = Find<Image>("Drone");
    const Vec2 centre = drone.worldBounds().center();
    const auto keptAt = [&](Vec2 point) { return kept.Row(int(960 - point.y / 2))[int(point.x / 2)] & 0xffffff; };
    const std::tuple<const char*, ImageType, Vec2, Vec2> cases[] = {
        {"alone", ImageType::Simple, {80, 80}, centre},
        {"tiled", ImageType::Tiled, {160, 160}, centre + Vec2{40, 40}},
    };
    // The second frame draws all again, now that the bitmaps are kept and their opaque pixels known.
    const auto show = [&](const char* file) {
        image.sprite = Picture(file);
        Step();
        DrawChanges();
        Renderer::Current().DrawChanges(kept, true);
    };
    for (const auto& [name, type, size, spot] : cases) {
        image.type = type;
        drone.SetSize(size);
        show("q.png");
        EXPECT_EQ(keptAt(spot + Vec2{-30, 30}), 0xff0000u) << name;
        EXPECT_EQ(Differences(), 0) << name;
        show("spot.png");
        EXPECT_EQ(keptAt(spot), 0x335533u) << name << ", the field under the spot";
        EXPECT_EQ(keptAt(spot + Vec2{-30, 30}), 0xffffffu) << name;
        EXPECT_EQ(Differences(), 0) << name << ", with a spot";
    }
}

// A turned sprite is kept at steps of a turn: one that turns less than half a step looks unchanged.
TEST_F(DrawChangesTest, ATurningSpriteIsDrawnAgainAtEachStepOfItsTurn) {
    Node& drone = Find("Drone");
    const float step = 360.f / SpriteCache::TURN_STEPS;
    const Vec2 centre = Vec2{270, 480} + Vec2{drone.position().x, -drone.position().y} / 2;
    const std::tuple<float, bool, Vec2, uint32_t> turns[] = {
        // The quarter before it turns, a quarter turn anticlockwise and then a half turn clockwise.
        {90, true, {-10, -10}, 0x00ff00},
        {90 + step * 0.4f, false, {-10, -10}, 0x00ff00},
        {90 - step * 0.4f, false, {-10, -10}, 0x00ff00},
        {90 + step, true, {-10, -10}, 0x00ff00},
        {-90, true, {-10, -10}, 0x0000ff},
        {-90 + step * 3.5f, true, {10, 10}, 0x00ff00},
    };
    for (const auto& [degrees, drawn, offset, rgb] : turns) {
        drone.SetRotation(degrees);
        Step();
        EXPECT_EQ(DrawChanges() > 0, drawn) << degrees;
        EXPECT_EQ(Differences(), 0) << degrees;
        const Vec2 at = centre + offset;
        EXPECT_EQ(kept.Row(int(at.y))[int(at.x)] & 0xffffff, rgb) << degrees;
    }
}

// A sprite 137.5 pixels wide on the screen, turned by angles that fall on the same step as the one before: its turned
// bitmap, sized by the step alone, is the same, and so nothing is drawn again, whatever noise the turn leaves in the
// length of its sides.
TEST_F(DrawChangesTest, ATurnWithinOneStepIsNotDrawnAgainWhateverItsSidesRoundTo) {
    Node& drone = Find("Drone");
    drone.SetSize({275, 275});
    const float step = 360.f / SpriteCache::TURN_STEPS;
    for (int turn = 0; turn < SpriteCache::TURN_STEPS; ++turn) {
        drone.SetRotation(step * float(turn) + step * 0.3f);
        Step();
        DrawChanges();
        drone.SetRotation(step * float(turn) - step * 0.3f);
        Step();
        ASSERT_EQ(DrawChanges(), 0) << "step " << turn;
    }
    EXPECT_EQ(Differences(), 0);
}

// A pulse sizes the drone, 40 pixels square on the screen, anew each frame between 40 and 46 pixels: small, it is
// copied at each size from a bitmap kept for it, and the next pulse finds them all. A drone 300 pixels square pulsing
// so is sampled from its one bitmap at every size, so that a pop of a large picture does not keep a bitmap of each
// size.
TEST_F(DrawChangesTest, ASmallSpriteThatPulsesIsKeptAtEachSizeAndALargeOneSampledFromOne) {
    Node& drone = Find("Drone");
    const SpriteCache& sprites = Renderer::Current().sprites();
    for (const float side : {80.f, 600.f}) {
        SCOPED_TRACE(side);
        drone.SetSize({side, side});
        const size_t before = sprites.count();
        size_t kept = 0;
        for (int pulse = 0; pulse < 2; ++pulse) {
            for (int frame = 0; frame <= 12; ++frame) {
                drone.SetScale(1 + 0.15f * std::sin(float(frame) / 12 * std::numbers::pi_v<float>));
                Step();
                DrawChanges();
                ASSERT_EQ(Differences(), 0) << "pulse " << pulse << ", frame " << frame;
            }
            if (pulse == 0)
                kept = sprites.count();
        }
        EXPECT_EQ(sprites.count(), kept) << "the second pulse made nothing new";
        if (side == 80)
            EXPECT_GE(kept - before, 5u) << "a bitmap at each size from 42 to 46 pixels";
        else
            EXPECT_LE(kept - before, 1u) << "one bitmap at the raster's scale";
    }
}

// The drone, at half its size, is copied pixel for pixel onto the pixel nearest its corner, at (150, 310) to begin
// with; a unit is half a pixel.
TEST_F(DrawChangesTest, ASpriteCopiedPixelForPixelIsDrawnAgainOnlyWhenItLandsOnOtherPixels) {
    DrawChanges();
    Node& drone = Find("Drone");
    const Vec2 start = drone.position();
    const std::tuple<Vec2, bool> moves[] = {
        {{0.6f, 0}, false}, {{0.6f, -0.6f}, false}, {{1.2f, 0}, true},  {{1.4f, 0}, false},    {{1.4f, -1.2f}, true},
        {{0, 0}, true},     {{-0.6f, 0}, false},    {{0, 0.6f}, false}, {{-1.2f, 0.6f}, true},
    };
    for (const auto& [by, drawn] : moves) {
        drone.SetPosition(start + by);
        Step();
        EXPECT_EQ(DrawChanges() > 0, drawn) << by.x << ", " << by.y;
        EXPECT_EQ(Differences(), 0) << by.x << ", " << by.y;
    }
}

// A button 400 by 50 pixels, upright and copied pixel for pixel or grown: while its band of light sweeps across it,
// only the band's way is drawn again. A turned one, whose bitmap is sampled, is drawn again whole.
TEST_F(DrawChangesTest, AShineThatMovesDrawsOnlyItsBandAgain) {
    Node& button = Node::Create("Button", &Find("Field"));
    button.SetSize({800, 100});
    Image& image = button.AddComponent<Image>();
    image.sprite = Find<Image>("Drone").sprite;
    ShineEffect& shine = button.AddComponent<ShineEffect>();
    shine.sweepSeconds = 1;
    shine.pauseSeconds = 0.2f;
    const float band = 0.45f * (400 + 4) * (50 + 4) / FRAME_AREA;
    const std::tuple<const char*, float, float, float> poses[] = {
        {"upright", 1, 0, band}, {"grown", 1.1f, 0, band}, {"turned", 1, 8, 1}};
    for (const auto& [name, scale, degrees, most] : poses) {
        button.SetScale(scale);
        button.SetRotation(degrees);
        int swept = 0;
        for (int frame = 0; frame < 80; ++frame) {
            const bool shone = shine.position() < 1;
            Step();
            const float drawn = DrawChanges();
            if (shone && shine.position() < 1 && frame > 0 && ++swept)
                EXPECT_LE(drawn, most) << name << " " << shine.position();
            EXPECT_EQ(Differences(), 0) << name << " " << shine.position();
        }
        EXPECT_GT(swept, 30) << name;
    }
}

// A shining button lit on the target's pixels, at whole and part pixels and with its band held at a few places,
// under a translucent veil over a quarter of it, below and right, whose colour changes each frame: the part drawn
// again, band and all, matches the picture drawn whole.
TEST_F(DrawChangesTest, AShiningSpriteHalfInAChangedRectangleMatchesTheWholePicture) {
    Node& button = Node::Create("Button", &Find("Field"));
    button.SetSize({160, 80});
    button.AddComponent<Image>().sprite = Picture("framed.png");
    ShineEffect& shine = button.AddComponent<ShineEffect>();
    // A sweep that lasts from the start of the scene to each frame holds the band still.
    shine.pauseSeconds = 1e9f;
    Node& veil = Node::Create("Veil", &Find("Field"));
    veil.SetSize({80, 40});
    Image& veiled = veil.AddComponent<Image>();
    veiled.solid = true;
    int held = 0;
    for (const Vec2 at : {Vec2{0, 0}, Vec2{0.7f, -0.4f}, Vec2{-201.3f, 125.5f}})
        for (const float position : {0.45f, 0.6f, 0.75f}) {
            button.SetPosition(at);
            veil.SetPosition(at + Vec2{40, -20});
            for (int frame = 0; frame < 6; ++frame) {
                veiled.color = frame % 2 ? Color{1, 1, 1, 0.4f} : Color{0, 0, 0, 0.4f};
                Step();
                shine.sweepSeconds = float(Time::unscaledTime() / position);
                // The veil alone, with what it covers, is drawn again.
                held += DrawChanges() * FRAME_AREA < 1500;
                EXPECT_EQ(Differences(), 0) << at.x << ", " << at.y << " at " << position << " frame " << frame;
            }
        }
    EXPECT_GT(held, 20);
}

// A ring 100 pixels across, filled clockwise or the other way: a little more or less fill draws again only the rows
// that its moving edge crossed and crosses, as far as it goes. Turned, it stays right.
TEST_F(DrawChangesTest, AFillThatGrowsRoundDrawsOnlyWhereItsEdgeWas) {
    Node& ring = Node::Create("Ring", &Find("Field"));
    ring.SetSize({200, 200});
    ring.SetPosition({-100, 400});
    Image& image = ring.AddComponent<Image>();
    image.sprite = Find<Image>("Drone").sprite;
    DrawChanges();
    // The share of the ring's box, upright or turned, that may be drawn again.
    const std::tuple<FillMethod, float, float, float> fills[] = {
        {FillMethod::Clockwise, 0, 0.1f, 1},
        {FillMethod::Clockwise, 0, 0.11f, 0.3f},
        {FillMethod::Clockwise, 0, 0.125f, 0.3f},
        {FillMethod::Clockwise, 0, 0.13f, 0.3f},
        {FillMethod::Clockwise, 0, 0.25f, 1},
        {FillMethod::Clockwise, 0, 0.26f, 0.3f},
        {FillMethod::Clockwise, 0, 0.6f, 1},
        {FillMethod::Clockwise, 0, 0.61f, 0.5f},
        {FillMethod::Clockwise, 0, 0.98f, 1},
        {FillMethod::Clockwise, 0, 0.99f, 0.1f},
        {FillMethod::Clockwise, 0, 1, 1},
        {FillMethod::Clockwise, 0, 0.2f, 1},
        {FillMethod::CounterClockwise, 0, 0.5f, 1},
        {FillMethod::CounterClockwise, 0, 0.49f, 0.1f},
        {FillMethod::Clockwise, 30, 0.2f, 2},
        {FillMethod::Clockwise, 30, 0.21f, 1},
        {FillMethod::Clockwise, 30, 0.7f, 1},
        {FillMethod::Clockwise, 30, 0.72f, 1},
        {FillMethod::CounterClockwise, 30, 0.72f, 1},
        {FillMethod::CounterClockwise, 30, 0.73f, 1},
    };
    for (const auto& [method, degrees, amount, most] : fills) {
        image.fillMethod = method;
        ring.SetRotation(degrees);
        image.fillAmount = amount;
        Step();
        const float turn = degrees / 180 * std::numbers::pi_v<float>;
        const float side = 100 * (std::cos(turn) + std::sin(turn)) + 8;
        EXPECT_LE(DrawChanges(), side * side / FRAME_AREA * most) << amount << " at " << degrees;
        EXPECT_EQ(Differences(), 0) << amount << " at " << degrees;
    }
    // A drone that flies over a part of it has that part drawn again, cut where no edge of the fill is traced apart.
    image.fillMethod = FillMethod::Clockwise;
    image.fillAmount = 0.4f;
    Node& drone = Find("Drone");
    for (const float x : {-130.f, -127.f, -124.f, -60.f, -57.f}) {
        drone.SetPosition({x, 390});
        Step();
        DrawChanges();
        EXPECT_EQ(Differences(), 0) << x;
    }
}

// A list 700 high whose second row lies wholly below its mask; the first row is as high as the list, and its sign
// lies just below it, its letters reaching up into view.
constexpr const char* MASKED = R"({"template": "ScrollList", "size": [600, 700], "overrides": {"Content": {
    "ColumnLayout": {"padding": 0, "spacing": 0}, "children": [
        {"name": "Near", "height": 700, "Image": {"solid": true, "color": "#224422"}, "children": [
            {"name": "Sign", "position": [0, -370], "size": [300, 20],
             "Label": {"text": "OPEN", "fontSize": 60, "minFontSize": 60, "color": "#ffffff"}}]},
        {"name": "Far", "height": 700, "children": [
            {"name": "Lamp", "active": false, "position": [0, 500], "size": [80, 80]}]}]}}})";

// A branch wholly outside its mask is not walked; whatever brings part of it into view has it drawn again.
TEST_F(DrawChangesTest, ABranchOutsideItsMaskIsLeftOutUntilPartOfItComesIntoView) {
    ScrollView& list = *Show(MASKED).GetComponent<ScrollView>();
    const auto counted = [&](const char* name, Node& parent, Vec2 position) -> CountedImage& {
        Node& node = Node::Create(name, &parent);
        node.SetSize({100, 100});
        node.SetPosition(position);
        auto& image = node.AddComponent<CountedImage>();
        image.solid = true;
        image.color = Color{0.9f, 0.5f, 0.1f, 1};
        return image;
    };
    Node& far = Find("Far");
    CountedImage& tile = counted("Tile", far, {});
    CountedImage& reacher = counted("Reacher", tile.node(), {0, -500});
    CountedImage& lamp = counted("Bulb", Find("Lamp"), {});
    const std::tuple<const char*, std::function<void()>, CountedImage*, bool> steps[] = {
        {"below the mask", [] {}, &tile, false},
        {"a child reaches up into view", [&] { reacher.node().SetPosition({0, 500}); }, &reacher, true},
        {"the child goes back", [&] { reacher.node().SetPosition({0, -500}); }, &reacher, false},
        {"scrolled into view", [&] { list.SetVerticalNormalizedPosition(0); }, &tile, true},
        {"scrolled out again", [&] { list.SetVerticalNormalizedPosition(1); }, &tile, false},
        {"moved into view", [&] { tile.node().SetPosition({0, 400}); }, &tile, true},
        {"moved out", [&] { tile.node().SetPosition({0, 0}); }, &tile, false},
        {"switched on in view", [&] { Find("Lamp").SetActive(true); }, &lamp, true},
        {"switched off", [&] { Find("Lamp").SetActive(false); }, &lamp, false},
        {"a text that overhangs into view", [&] { Find<Label>("Sign").SetText("OPEN ALL DAY"); }, nullptr, false},
        {"grown into view", [&] { tile.node().SetSize({100, 900}); }, &tile, true},
    };
    for (const auto& [name, change, image, drawn] : steps) {
        change();
        Step();
        for (CountedImage* each : {&tile, &reacher, &lamp})
            each->draws = 0;
        DrawChanges();
        if (image)
            EXPECT_EQ(image->draws > 0, drawn) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

// Between the changes to the tree's shape, a frame walks the list that an earlier one kept: what moves, grows, fades
// or comes there since is drawn as the tree has it.
TEST_F(DrawChangesTest, AWalkKeptFromAnEarlierFrameFollowsTheTree) {
    const auto counted = [&](const char* name, Node& parent) -> CountedImage& {
        Node& node = Node::Create(name, &parent);
        node.SetSize({100, 100});
        auto& image = node.AddComponent<CountedImage>();
        image.solid = true;
        image.color = Color{0.9f, 0.5f, 0.1f, 1};
        return image;
    };
    Node& shelf = Find("Shelf");
    CountedImage& box = counted("Box", shelf);
    CountedImage& lid = counted("Lid", box.node());
    lid.node().SetPosition({0, 80});
    Node& rail = Find("Rail");
    CountedImage* added = nullptr;
    CanvasGroup& cloud = Find<CanvasGroup>("Cloud");
    const std::tuple<const char*, std::function<void()>, CountedImage*, bool> steps[] = {
        {"as the list is made", [] {}, &lid, true},
        {"the shelf carries its box out of view", [&] { shelf.SetPosition({5000, -300}); }, &lid, false},
        {"the box reaches back from the shelf", [&] { box.node().SetPosition({-4800, 0}); }, &lid, true},
        {"the lid alone goes out of view", [&] { lid.node().SetPosition({0, 9000}); }, &box, true},
        {"the lid grows back into view", [&] { lid.node().SetSize({100, 18000}); }, &lid, true},
        {"the shelf comes back and the box goes", [&] { shelf.SetPosition({300, -300}); }, &box, false},
        {"the box comes home", [&] { box.node().SetPosition({}); }, &box, true},
        {"its picture switched off", [&] { box.SetEnabled(false); }, &box, false},
        {"its picture switched on", [&] { box.SetEnabled(true); }, &box, true},
        {"a picture added", [&] { added = &rail.AddComponent<CountedImage>(), added->solid = true; }, nullptr, true},
        {"the lid put under the rail", [&] { lid.node().SetParent(&rail); }, &lid, true},
        {"the cloud faded out as the list is made", [&] { cloud.alpha = 0, rail.SetSiblingIndex(0); }, nullptr, true},
        {"the cloud fades in", [&] { cloud.alpha = 0.6f; }, nullptr, true},
        {"the added picture taken off", [&] { added->Destroy(); }, nullptr, true},
    };
    for (const auto& [name, change, image, drawn] : steps) {
        change();
        Step();
        for (CountedImage* each : {&box, &lid})
            each->draws = 0;
        DrawChanges();
        if (image)
            EXPECT_EQ(image->draws > 0, drawn) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

/// A visual that only a walk of the tree asks whether it is a graphic: a frame that reads the kept walk does not.
class Probe : public Visual {
public:
    bool isGraphic() const override {
        ++asked;
        return false;
    }

    mutable int asked = 0;
};

// A branch switched off stays in the kept walk, passed over: switched on again, after it moved or changed meanwhile, it
// is drawn as the tree has it, and the walk is not made again. Only a visual's own switch makes it again.
TEST_F(DrawChangesTest, ABranchSwitchedOffAndOnAgainKeepsTheWalk) {
    Show(R"({"name": "Sign", "position": [0, 400], "size": [200, 100], "children": [
        {"name": "Lamp", "active": false, "size": [80, 80], "Image": {"solid": true, "color": "#ffcc00"}}]})");
    const Probe& probe = Find("Rail").AddComponent<Probe>();
    Node& shelf = Find("Shelf");
    Node& node = Node::Create("Box", &shelf);
    node.SetSize({100, 100});
    auto& box = node.AddComponent<CountedImage>();
    box.solid = true;
    box.color = Color{0.9f, 0.5f, 0.1f, 1};
    const std::tuple<const char*, std::function<void()>, CountedImage*, bool, bool> steps[] = {
        {"as the list is made", [] {}, &box, true, true},
        {"the shelf switched off", [&] { shelf.SetActive(false); }, &box, false, false},
        {"the shelf switched on again", [&] { shelf.SetActive(true); }, &box, true, false},
        {"the box switched off", [&] { node.SetActive(false); }, &box, false, false},
        {"the shelf moves while the box is off", [&] { shelf.SetPosition({-100, 200}); }, &box, false, false},
        {"the box grows while it is off", [&] { node.SetSize({160, 120}); }, &box, false, false},
        {"the box switched on where the shelf took it", [&] { node.SetActive(true); }, &box, true, false},
        {"off and on again in one frame", [&] { node.SetActive(false), node.SetActive(true); }, nullptr, false, false},
        {"a lamp built switched off is switched on", [&] { Find("Lamp").SetActive(true); }, nullptr, false, false},
        {"the picture switched off with the shelf", [&] { shelf.SetActive(false), box.SetEnabled(false); }, &box, false,
         true},
        {"the shelf on, its picture still off", [&] { shelf.SetActive(true); }, &box, false, false},
        {"the picture on again", [&] { box.SetEnabled(true); }, &box, true, true},
    };
    for (const auto& [name, change, image, drawn, walked] : steps) {
        change();
        Step();
        box.draws = 0;
        probe.asked = 0;
        DrawChanges();
        if (image)
            EXPECT_EQ(image->draws > 0, drawn) << name;
        EXPECT_EQ(probe.asked > 0, walked) << name;
        EXPECT_EQ(Differences(), 0) << name;
    }
}

TEST_F(DrawChangesTest, AnotherTargetOrAskingForAllDrawsItAll) {
    DrawChanges();
    EXPECT_EQ(Renderer::Current().DrawChanges(kept, true), (std::vector<Rect>{{0, 0, 540, 960}}));
    const Bitmap smaller(270, 480, true);
    EXPECT_EQ(Renderer::Current().DrawChanges(smaller), (std::vector<Rect>{{0, 0, 270, 480}}));
    EXPECT_EQ(DrawChanges(), 1);
    EXPECT_EQ(Differences(), 0);
}

} // namespace
