#include "engine/render/Renderer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Collections.h"
#include "engine/layout/Layout.h"
#include "engine/render/ChangedPixels.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Graphic.h"

namespace {

/// The sprite cache may hold as many bytes as this many frames.
constexpr size_t CACHED_FRAMES = 7;
/// A frame to which at least so many graphics came decodes the pictures that they lack together, before it paints.
constexpr size_t MANY_CAME = 2;
/// A graphic of which a later one covers at least so many pixels of a rectangle is painted only around them.
constexpr float MANY_HIDDEN_PIXELS = 4096;
/// A graphic is sure to paint nothing inside a clip that lies this many pixels or more outside where it reaches.
constexpr float UNSEEN_PIXELS = 2;
/// How far past the last graphic found in the earlier frame the next is looked for before all are indexed.
constexpr size_t NEAR_PLACES = 8;
/// How many graphics ahead of the one being noted its component is asked for; its node is asked for half as far
/// ahead, once the component that names it has come.
constexpr size_t AHEAD = 8;
/// What is asked for of a graphic's component: its own fields and those of its kind that tell whether it draws as
/// before, such as all of an image's and a label's inputs.
constexpr size_t COMPONENT_BYTES = 384;

/// Asks the processor ahead for the lines of an object.
void Prefetch(const void* object, size_t bytes) {
    const auto* first = static_cast<const char*>(object);
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(first + at);
    __builtin_prefetch(first + bytes - 1);
}

/// No two of the rectangles overlap.
bool Apart(std::span<const Rect> rects) {
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (!rects[i].Intersection(rects[j]).empty())
                return false;
    return true;
}

Rect Bounds(std::span<const Rect> rects) {
    Rect bounds = rects.empty() ? Rect{} : rects.front();
    for (const Rect& rect : rects)
        bounds = bounds.Hull(rect);
    return bounds;
}

/// Readies the painter for a graphic, cut to `pixels`.
void Begin(Painter& painter, const Affine& toPixels, const DrawState& state, const Component& graphic,
           const Rect& pixels) {
    painter.Begin(toPixels * state.nudge * graphic.node().worldTransform(), state.alpha,
                  toPixels.Bounds(state.clip).Intersection(pixels), state.grayscale);
}

} // namespace

using namespace ChangedPixels;

void Renderer::Draw(const Bitmap& target) {
    Draw(target, Scene::Current().root().rect(), {});
    m_sprites.EndFrame(CACHED_FRAMES * target.byteCount());
}

std::vector<Rect> Renderer::DrawChanges(const Bitmap& target, bool whole) {
    const Frame frame = Prepare(target, Scene::Current().root().rect(), {}, true);
    Painter painter(target, m_sprites, frame.scale);
    std::vector<Drawn> now = std::move(m_spare);
    now.resize(frame.items.size());
    // Most graphics are where they were in the last frame's list, or a few places on.
    size_t next = 0;
    for (size_t item = 0; item < frame.items.size(); ++item) {
        // Noting a graphic that draws as before reads little but its component and node, which lie all over memory:
        // asked for ahead, their waits overlap.
        if (item + AHEAD < frame.items.size())
            Prefetch(frame.items[item + AHEAD].component, COMPONENT_BYTES);
        if (item + AHEAD / 2 < frame.items.size())
            Prefetch(&frame.items[item + AHEAD / 2].component->node(), sizeof(Node));
        const Component* component = frame.items[item].component;
        const Drawn* earlier = nullptr;
        for (size_t i = next; i < std::min(next + NEAR_PLACES, m_drawn.size()) && !earlier; ++i)
            if (m_drawn[i].graphic == component) {
                earlier = &m_drawn[i];
                next = i + 1;
            }
        Record(painter, frame, item, now[item], earlier);
    }
    painter.RecordInto(nullptr);

    const Vec2 size{frame.pixels.width, frame.pixels.height};
    std::vector<size_t> came;
    const bool all = whole || size != m_drawnSize || frame.background != m_drawnBackground;
    const std::vector<Rect> changes = all ? std::vector{frame.pixels} : Changes(now, came);
    if (all) {
        came.resize(frame.items.size());
        std::iota(came.begin(), came.end(), size_t{0});
    }
    // Should a graphic throw on the way, the next frame draws all.
    m_drawnSize = {};
    // The graphics that came are those that may lack their pictures, as all do on the first frame of a board.
    if (came.size() >= MANY_CAME)
        DecodeAhead(painter, frame, came);
    PaintChanges(painter, frame, changes, now);
    m_spare = std::exchange(m_drawn, std::move(now));
    m_drawnSize = size;
    m_drawnBackground = frame.background;
    m_sprites.EndFrame(CACHED_FRAMES * target.byteCount());
    return changes;
}

// Most graphics draw as they drew in the frame before, and are noted as they were then.
void Renderer::Record(Painter& painter, const Frame& frame, size_t item, Drawn& drawn, const Drawn* earlier) {
    const auto& [component, state, treeOrder] = frame.items[item];
    auto* graphic = static_cast<Graphic*>(component);
    drawn.graphic = component;
    drawn.placement = {.space = frame.toPixels * state.nudge * component->node().worldTransform(),
                       .clip = frame.toPixels.Bounds(state.clip).Intersection(frame.pixels),
                       .alpha = state.alpha,
                       .grayscale = state.grayscale,
                       .version = graphic->DrawVersion()};
    if (earlier && drawn.placement.version != 0 && earlier->placement == drawn.placement && earlier->record.settled) {
        drawn.record = earlier->record;
        return;
    }
    painter.RecordInto(&drawn.record, earlier ? &earlier->record : nullptr);
    painter.Begin(drawn.placement.space, state.alpha, drawn.placement.clip, state.grayscale);
    graphic->Draw(painter);
}

// Most graphics are where they were, or a few places on: each is looked for just after the last one found, and the
// whole earlier list is indexed only for one found neither there nor near.
std::vector<std::optional<size_t>> Renderer::EarlierPlaces(const std::vector<Drawn>& now) const {
    std::unordered_map<const Component*, size_t> before;
    const auto find = [&](const Component* graphic, size_t from) -> std::optional<size_t> {
        for (size_t i = from; i < std::min(from + NEAR_PLACES, m_drawn.size()); ++i)
            if (m_drawn[i].graphic == graphic)
                return i;
        if (before.empty()) {
            before.reserve(m_drawn.size());
            for (size_t i = 0; i < m_drawn.size(); ++i)
                before.emplace(m_drawn[i].graphic, i);
        }
        const auto found = before.find(graphic);
        return found == before.end() ? std::nullopt : std::optional(found->second);
    };
    std::vector<std::optional<size_t>> then(now.size());
    for (size_t i = 0, next = 0; i < now.size(); ++i)
        if ((then[i] = find(now[i].graphic, next)))
            next = *then[i] + 1;
    return then;
}

// A graphic that is drawn otherwise, or that came or went, changed the pixels that it reached then and reaches now.
// So did one that moved in the order past another: the place that they share may show either. Those that keep their
// order are the longest run of graphics drawn in the same order as before; all the others moved. One that differs
// only in some of its parts changed only the pixels that those reached then and reach now.
std::vector<Rect> Renderer::Changes(const std::vector<Drawn>& now, std::vector<size_t>& came) const {
    const std::vector<std::optional<size_t>> then = EarlierPlaces(now);
    const std::vector<bool> inOrder = InLongestRun(then);

    // Each change is noted with the graphics after which one that paints it opaque hides it, then as now: that of a
    // graphic that kept its order, and none for the pixels of one that came, went or moved past others.
    std::vector<Rect> changes;
    std::vector<size_t> after;
    const auto change = [&](const Rect& pixels, size_t graphic) {
        if (!pixels.empty()) {
            changes.push_back(pixels);
            after.push_back(graphic);
        }
    };
    std::vector<bool> stayed(m_drawn.size());
    std::vector<const PaintRecord*> cut;
    Covers covers;
    std::vector<Rect> sampled, parts;
    for (size_t i = 0; i < now.size(); ++i) {
        if (!now[i].record.cuts.empty())
            cut.push_back(&now[i].record);
        if (!now[i].record.cover.empty())
            covers.emplace_back(i, now[i].record.cover);
        if (!now[i].record.straight)
            sampled.push_back(now[i].record.reach);
        if (!then[i]) {
            came.push_back(i);
            change(now[i].record.reach, now.size());
            continue;
        }
        const PaintRecord &earlier = m_drawn[*then[i]].record, &record = now[i].record;
        stayed[*then[i]] = true;
        const size_t hiddenAfter = inOrder[i] ? i : now.size();
        // Where the graphic's parts are depends on its reach.
        if (earlier.look != record.look || earlier.parts.size() != record.parts.size() ||
            (!record.parts.empty() && earlier.reach != record.reach) || !inOrder[i]) {
            change(earlier.reach, hiddenAfter);
            change(record.reach, hiddenAfter);
            continue;
        }
        parts.clear();
        PartsChanged(earlier, record, parts);
        for (const Rect& part : parts)
            change(part, i);
    }
    for (size_t i = 0; i < m_drawn.size(); ++i)
        if (!stayed[i])
            change(m_drawn[i].record.reach, now.size());
    changes = Joined(std::move(changes), &after);
    changes = Unhidden(changes, after, covers, sampled);
    Widen(changes, cut);
    return changes;
}

Bitmap Renderer::Capture(const Rect& area, float pixelsPerUnit, const std::vector<std::string>& captureLayers) {
    const Bitmap picture(int(area.width * pixelsPerUnit), int(area.height * pixelsPerUnit), true);
    Draw(picture, area, captureLayers);
    return picture;
}

Renderer::Frame Renderer::Prepare(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers,
                                  bool inView) const {
    Layout::Flush();
    const float scale = float(target.width()) / area.width;
    const Camera* camera = Scene::Current().FindComponent<Camera>();
    // The list is made with room for the graphics of the last frame and an eighth more, so that it is rarely grown.
    const size_t expected = m_drawn.size() + m_drawn.size() / 8;
    Frame frame{.scale = scale,
                .toPixels = {{scale, 0}, {0, -scale}, {-area.x * scale, area.max().y * scale}},
                .pixels = {0, 0, float(target.width()), float(target.height())},
                .background = camera ? camera->backgroundColor : Color::Black(),
                .items = inView ? DrawList::GraphicsInView(UNSEEN_PIXELS / scale, expected) : DrawList::Graphics()};
    const bool cameraOff = camera && !camera->enabled();
    std::erase_if(frame.items, [&](const DrawItem& item) {
        return item.state.clip.empty() ||
               (!captureLayers.empty() && !Contains(captureLayers, item.state.captureLayer)) ||
               (cameraOff && !item.state.overDisabledCamera);
    });
    return frame;
}

void Renderer::Draw(const Bitmap& target, const Rect& area, const std::vector<std::string>& captureLayers) {
    const Frame frame = Prepare(target, area, captureLayers, false);
    Painter painter(target, m_sprites, frame.scale);
    // A frame much like the last, whose pictures are all kept, is spared the search.
    if (!m_drawnBefore || m_sprites.decodedLastFrame() > 0) {
        std::vector<size_t> all(frame.items.size());
        std::iota(all.begin(), all.end(), size_t{0});
        DecodeAhead(painter, frame, all);
    }
    m_drawnBefore = true;
    Paint(painter, frame);
}

void Renderer::DecodeAhead(Painter& painter, const Frame& frame, std::span<const size_t> items) {
    std::vector<SpriteWant> wants;
    PaintRecord unused;
    painter.RecordInto(&unused);
    painter.WantInto(&wants);
    for (const size_t i : items) {
        const auto& [component, state, treeOrder] = frame.items[i];
        Begin(painter, frame.toPixels, state, *component, frame.pixels);
        static_cast<Graphic*>(component)->Draw(painter);
    }
    painter.WantInto(nullptr);
    painter.RecordInto(nullptr);
    m_sprites.DecodeAhead(wants);
}

void Renderer::Paint(Painter& painter, const Frame& frame) {
    painter.Begin({}, 1, frame.pixels, false);
    painter.FillRect(frame.pixels, frame.background);
    for (size_t i = 0; i < frame.items.size(); ++i)
        PaintItem(painter, frame, i, std::span(&frame.pixels, 1));
}

// The rectangles do not overlap, so each graphic can be painted over all those that it meets at once, before the next
// is, as though each rectangle were painted alone.
void Renderer::PaintChanges(Painter& painter, const Frame& frame, std::span<const Rect> changes,
                            const std::vector<Drawn>& drawn) {
    if (!Apart(changes)) {
        for (const Rect& pixels : changes)
            PaintChanges(painter, frame, std::span(&pixels, 1), drawn);
        return;
    }
    // Of each rectangle, what the last graphic that paints all of it opaque hides need not be drawn, nor what one
    // drawn later paints over opaque: the covers in it, by the places of their graphics. They are looked for among
    // the covers that reach into the rectangles, listed once, rather than in all the graphics for each rectangle.
    const Rect all = Bounds(changes);
    Covers opaque;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].record.cover.Overlaps(all))
            opaque.emplace_back(i, drawn[i].record.cover);
    std::vector<size_t> firsts(changes.size());
    std::vector<Covers> covers(changes.size());
    for (size_t r = 0; r < changes.size(); ++r) {
        const Rect& pixels = changes[r];
        const auto hides = [&](const std::pair<size_t, Rect>& cover) {
            return cover.second.Intersection(pixels) == pixels;
        };
        const auto cover = std::find_if(opaque.rbegin(), opaque.rend(), hides);
        firsts[r] = cover == opaque.rend() ? 0 : cover->first;
        painter.Begin({}, 1, pixels, false);
        if (cover == opaque.rend())
            painter.FillRect(pixels, frame.background);
        for (auto later = std::ranges::upper_bound(opaque, firsts[r], {}, &std::pair<size_t, Rect>::first);
             later != opaque.end(); ++later)
            if (const Rect covered = later->second.Intersection(pixels); !covered.empty())
                covers[r].emplace_back(later->first, covered);
    }
    std::vector<Rect> parts;
    for (size_t i = 0; i < frame.items.size(); ++i) {
        if (!drawn[i].record.reach.Overlaps(all))
            continue;
        parts.clear();
        for (size_t r = 0; r < changes.size(); ++r)
            if (i >= firsts[r])
                VisibleParts(drawn[i].record, i, changes[r], covers[r], parts);
        if (parts.empty())
            continue;
        // Cut otherwise, what Cairo samples smoothly may round otherwise: such a graphic is painted in each rectangle
        // alone.
        if (drawn[i].record.straight)
            PaintItem(painter, frame, i, parts);
        else
            for (const Rect& part : parts)
                PaintItem(painter, frame, i, std::span(&part, 1));
    }
}

// A straight graphic whose reach a later one mostly covers is painted only around that; one that Cairo samples
// smoothly is painted in the whole rectangle, unless that hides all of it.
void Renderer::VisibleParts(const PaintRecord& record, size_t place, const Rect& pixels, const Covers& covers,
                            std::vector<Rect>& parts) {
    const Rect reach = record.reach.Intersection(pixels);
    if (reach.empty())
        return;
    // The largest part of its reach that a later graphic covers.
    Rect hidden;
    for (auto later = std::ranges::upper_bound(covers, place, {}, &std::pair<size_t, Rect>::first);
         later != covers.end(); ++later)
        if (const Rect part = reach.Intersection(later->second); Area(part) > Area(hidden))
            hidden = part;
    if (hidden == reach)
        return;
    if (Area(hidden) < MANY_HIDDEN_PIXELS || !record.straight)
        return parts.push_back(pixels);
    for (const Rect& part : Around(pixels, hidden))
        parts.push_back(part);
}

void Renderer::PaintItem(Painter& painter, const Frame& frame, size_t item, std::span<const Rect> pixels) {
    const auto& [component, state, treeOrder] = frame.items[item];
    const Rect clip = frame.toPixels.Bounds(state.clip);
    m_clips.clear();
    for (const Rect& part : pixels)
        if (const Rect cut = clip.Intersection(part); !cut.empty())
            m_clips.push_back(cut);
    if (m_clips.empty())
        return;
    painter.Begin(frame.toPixels * state.nudge * component->node().worldTransform(), state.alpha, m_clips,
                  state.grayscale);
    static_cast<Graphic*>(component)->Draw(painter);
}
