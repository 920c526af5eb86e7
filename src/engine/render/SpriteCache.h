#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

struct SpriteWant;

/// Keeps sprites as bitmaps of the very size and colour in which they are drawn, so that drawing one is a plain blend.
class SpriteCache {
public:
    struct Variant {
        int width = 0, height = 0; ///< In pixels.
        float sliceScale = 0;      ///< Pixels for each unit of the sprite's borders; 0 stretches the whole sprite.
        uint32_t tint = 0xffffff;
        bool grayscale = false;
        bool flipX = false, flipY = false;
        /// Above 0, the bitmap is resized from the sprite's at this size, as drawing that one scaled would show it,
        /// rather than made afresh from the picture.
        int fromWidth = 0, fromHeight = 0;
        /// From 0, the bitmap is the rest of the variant drawn `turnedWidth` by `turnedHeight` pixels, mirrored across
        /// its width if `turnMirrored`, turned clockwise on the screen by this many `TURN_STEPS` of a full turn, and
        /// centred in a bitmap that holds all of it (`TurnedSize`).
        int turn = -1;
        int turnedWidth = 0, turnedHeight = 0;
        bool turnMirrored = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// The steps of a full turn at which turned sprites are kept: fine enough that the turn still looks smooth, and
    /// coarse enough that a slowly turning sprite is made again only every few frames.
    static constexpr int TURN_STEPS = 180;
    /// The size of the bitmap of a turned variant.
    static std::pair<int, int> TurnedSize(const Variant& variant);

    /// Empty when the sprite's picture cannot be read. Given `ink`, sets it to the smallest rectangle of the bitmap's
    /// pixels that holds all those that are not clear, which is found once for each bitmap: blending the clear rest
    /// changes nothing. Given `opaque`, sets it to whether every pixel of the bitmap is known to be opaque, as found by
    /// an earlier `KnownOpaqueArea` or `IsOpaque`: a bitmap that is not looked at for it is not searched here.
    Bitmap Get(const Sprite& sprite, const Variant& variant, Rect* ink = nullptr, bool* opaque = nullptr);
    /// Whether the bitmap of a variant is kept and opaque in every pixel, which is found once for each bitmap.
    bool IsOpaque(const Sprite& sprite, const Variant& variant);
    /// The largest rectangle of the pixels of a kept variant's bitmap that are all opaque, which is found once for each
    /// bitmap: empty when there is none, and none while the variant is not kept.
    std::optional<Rect> KnownOpaqueArea(const Sprite& sprite, const Variant& variant);
    /// Decodes at once, on a few threads, the pictures that these variants are made from and that are not kept yet,
    /// so that a frame that shows many new sprites does not decode them one after another as it draws them.
    void DecodeAhead(std::span<const SpriteWant> wants);
    /// The pictures decoded in the frame before this one.
    size_t decodedLastFrame() const { return m_decodedLastFrame; }

    /// Ends a frame: drops the turned bitmaps left behind by a turn that has moved on, then the bitmaps unused for
    /// longest until the rest fit `budget` bytes. Those of this frame stay.
    void EndFrame(size_t budget);

    size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        Sprite sprite; ///< Keeps the address in the key from being used again.
        Bitmap bitmap;
        uint64_t lastFrame = 0;
        std::optional<Rect> ink{};
        std::optional<Rect> opaque{};
    };

    /// Sets `ink` where the making finds it.
    Bitmap Make(const Sprite& sprite, const Variant& variant, std::optional<Rect>& ink);
    Bitmap MakeTurned(const Sprite& sprite, const Variant& variant, std::optional<Rect>& ink);
    /// Takes out of the cache the bitmap of another step of the same turn that this frame has not drawn and that
    /// nothing else holds, and sets `ink` to its ink; empty when there is none.
    Bitmap TakeLeftStep(const Sprite& sprite, const Variant& variant, Rect& ink);
    /// The kept entry of a variant with a bitmap, its opaque area found; null when there is none.
    Entry* WithOpaqueArea(const Sprite& sprite, const Variant& variant);
    void Keep(const Sprite& sprite, const Variant& variant, Bitmap bitmap, std::optional<Rect> ink = {});

    using Key = std::pair<const SpriteAsset*, Variant>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, Entry, KeyHash> m_entries;
    size_t m_byteCount = 0;
    uint64_t m_frame = 0;
    size_t m_decoded = 0, m_decodedLastFrame = 0;
    bool m_turnedKept = false; ///< A turned bitmap was made this frame.
    /// The keys of the turned bitmaps kept, and of some that are not kept any longer.
    std::vector<Key> m_turned;
};

/// A sprite that a frame is about to draw, as the cache will be asked for it.
struct SpriteWant {
    Sprite sprite;
    SpriteCache::Variant variant;
};
