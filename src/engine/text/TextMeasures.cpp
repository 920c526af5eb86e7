#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

/// Texts whose size is kept, in each of the two generations of `MeasureCache`.
constexpr size_t MEASURES_KEPT = 4096;
/// Layouts made to measure that are kept for drawing: more than the labels that change in a frame.
constexpr size_t LAYOUTS_KEPT = 32;

struct MeasureKey {
    std::string markup;
    TextFormat format;

    bool operator==(const MeasureKey&) const = default;
};

struct MeasureKeyHash {
    size_t operator()(const MeasureKey& key) const {
        const TextFormat& format = key.format;
        size_t hash = std::hash<std::string>()(key.markup);
        for (const size_t part : {std::hash<int>()(int(format.font)), std::hash<float>()(format.size),
                                  std::hash<float>()(format.lineSpacing), std::hash<float>()(format.alignment),
                                  std::hash<float>()(format.wrapWidth.value_or(-1))})
            hash = hash * 31 + part;
        return hash;
    }
};

/// The sizes of the texts measured lately, in two generations: once the newer is full, it becomes the older and the
/// older is forgotten, so that what is still asked for stays.
class MeasureCache {
public:
    std::optional<Vec2> Find(const MeasureKey& key) {
        if (m_rulesVersion != TextLayout::rulesVersion()) {
            m_newer.clear();
            m_older.clear();
            m_rulesVersion = TextLayout::rulesVersion();
        }
        if (const auto found = m_newer.find(key); found != m_newer.end())
            return found->second;
        if (const auto found = m_older.find(key); found != m_older.end()) {
            const Vec2 size = found->second;
            Add(key, size);
            return size;
        }
        return std::nullopt;
    }

    void Add(const MeasureKey& key, Vec2 size) {
        if (m_newer.size() >= MEASURES_KEPT)
            m_older = std::exchange(m_newer, {});
        m_newer.emplace(key, size);
    }

private:
    using Sizes = std::unordered_map<MeasureKey, Vec2, MeasureKeyHash>;
    Sizes m_newer, m_older;
    unsigned m_rulesVersion = TextLayout::rulesVersion();
};

/// The layouts made to measure lately, for the labels to draw. Made after the fonts, they are let go of before them
/// at exit, when the fonts' shutdown must find none left; new rules forget them.
class MeasuredLayouts {
public:
    static MeasuredLayouts& Current() {
        Fonts::ContextFor({});
        static MeasuredLayouts layouts;
        return layouts;
    }

    void Keep(MeasureKey key, TextLayout layout) {
        Refresh();
        m_layouts[m_next].emplace(std::move(key), std::move(layout));
        m_next = (m_next + 1) % LAYOUTS_KEPT;
    }

    std::optional<TextLayout> Take(const MeasureKey& key) {
        Refresh();
        for (std::optional<Kept>& kept : m_layouts)
            if (kept && kept->first == key) {
                std::optional<TextLayout> layout(std::move(kept->second));
                kept.reset();
                return layout;
            }
        return std::nullopt;
    }

private:
    void Refresh() {
        if (m_rulesVersion != TextLayout::rulesVersion()) {
            for (std::optional<Kept>& kept : m_layouts)
                kept.reset();
            m_rulesVersion = TextLayout::rulesVersion();
        }
    }

    using Kept = std::pair<MeasureKey, TextLayout>;
    /// Written in turn, so that the oldest is the next to go, and none of the others moves.
    std::array<std::optional<Kept>, LAYOUTS_KEPT> m_layouts;
    size_t m_next = 0;
    unsigned m_rulesVersion = TextLayout::rulesVersion();
};

} // namespace

Vec2 TextLayout::Measure(const std::string& markup, const TextFormat& format) {
    static MeasureCache cache;
    MeasureKey key{markup, format};
    if (const std::optional<Vec2> known = cache.Find(key))
        return *known;
    TextLayout layout(RichText::Parse(markup), format);
    const Vec2 size = layout.size();
    cache.Add(key, size);
    MeasuredLayouts::Current().Keep(std::move(key), std::move(layout));
    return size;
}

TextLayout TextLayout::Fitted(const std::string& markup, TextFormat format, float minSize, Vec2 box) {
    std::optional<TextLayout> measured = MeasuredLayouts::Current().Take({markup, format});
    if (!measured)
        return Fitted(RichText::Parse(markup), format, minSize, box);
    return Shrunk(std::move(*measured), format, minSize, box);
}
