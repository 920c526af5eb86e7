#include "engine/render/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/PainterPixels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace {

constexpr size_t MAX_ENTRIES = 1024;
/// How many frames a turned bitmap stays unused before a new step of a turn drops it.
constexpr uint64_t TURNED_IDLE_FRAMES = 8;
/// The threads, this one among them, that decode the pictures of a frame together.
constexpr size_t DECODING_THREADS = 4;
/// A helper joins the decoding for each so many pixels to be decoded: fewer are decoded sooner than a thread wakes.
constexpr size_t PIXELS_FOR_A_HELPER = 40'000;

int Pixels(float units, float scale) {
    return int(std::lround(units * scale));
}

Color FromRgb(uint32_t rgb) {
    return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, 1};
}

/// The rows and columns that hold a pixel that is not clear. A clear pixel is all zero, its colour too: one of no
/// opacity but with a colour still adds it.
Rect InkOf(const Bitmap& bitmap) {
    if (bitmap.opaque())
        return {0, 0, float(bitmap.width()), float(bitmap.height())};
    const painter_pixels::RowsOf rows(bitmap);
    int left = bitmap.width(), right = 0, top = bitmap.height(), bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::span<const uint32_t> row(rows.Row(y), size_t(bitmap.width()));
        const auto first = std::ranges::find_if(row, [](uint32_t pixel) { return pixel != 0; });
        if (first == row.end())
            continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), [](uint32_t pixel) { return pixel != 0; });
        left = std::min(left, int(first - row.begin()));
        right = std::max(right, int(row.rend() - last));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom > top ? Rect{float(left), float(top), float(right - left), float(bottom - top)} : Rect{};
}

/// The largest rectangle of pixels that are all opaque: of each row, the columns of opaque pixels that reach up to it
/// stand as bars, and the widest rectangle under them is found with a stack of the bars still rising. A row whose
/// tallest bar times its count of bars is no larger than the best so far holds no larger one.
Rect OpaqueAreaOf(const Bitmap& bitmap) {
    const int width = bitmap.width();
    if (bitmap.opaque())
        return {0, 0, float(width), float(bitmap.height())};
    const painter_pixels::RowsOf rows(bitmap);
    std::vector<int> heights(size_t(width) + 1), rising(size_t(width) + 1);
    Rect best;
    int bestArea = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const uint32_t* row = rows.Row(y);
        int tallest = 0, bars = 0;
        for (int x = 0; x < width; ++x) {
            const int height = (heights[size_t(x)] + 1) & -int(row[x] >> 24 == 0xff);
            heights[size_t(x)] = height;
            tallest = std::max(tallest, height);
            bars += int(height > 0);
        }
        if (tallest * bars <= bestArea)
            continue;
        size_t count = 0;
        for (int x = 0; x <= width; ++x) {
            while (count > 0 && heights[size_t(rising[count - 1])] >= heights[size_t(x)]) {
                const int height = heights[size_t(rising[--count])];
                const int left = count == 0 ? 0 : rising[count - 1] + 1;
                if (height * (x - left) > bestArea) {
                    bestArea = height * (x - left);
                    best = {float(left), float(y + 1 - height), float(x - left), float(height)};
                }
            }
            rising[count++] = x;
        }
    }
    return best;
}

using Variant = SpriteCache::Variant;

/// Whether an opaque area is all of the bitmap.
bool Covers(const Rect& opaque, const Bitmap& bitmap) {
    return !opaque.empty() && opaque.width >= float(bitmap.width()) && opaque.height >= float(bitmap.height());
}

/// The part of a variant that says which pixels it holds, and not how they are coloured or turned.
Variant Plain(const Variant& variant) {
    return {.width = variant.width,
            .height = variant.height,
            .sliceScale = variant.sliceScale,
            .fromWidth = variant.fromWidth,
            .fromHeight = variant.fromHeight};
}

/// The variant that is decoded from the sprite's picture, from which this one is made.
Variant Decoded(const SpriteAsset& sprite, const Variant& variant) {
    if (variant.fromWidth > 0)
        return {.width = variant.fromWidth, .height = variant.fromHeight};
    if (variant.sliceScale > 0)
        return {.width = Pixels(sprite.size.x, variant.sliceScale),
                .height = Pixels(sprite.size.y, variant.sliceScale)};
    return Plain(variant);
}

/// Kept for the program's life, so that no frame ends a thread and one starts only the helpers no frame wanted before.
WorkerPool& DecodingPool() {
    static WorkerPool pool(DECODING_THREADS - 1);
    return pool;
}

/// Touches nothing but its arguments, so that several threads may decode at once.
Bitmap Decode(std::string_view png, const Variant& variant) {
    const Bitmap decoded = Bitmap::FromPng(png);
    return decoded ? Resized(decoded, variant.width, variant.height) : decoded;
}

} // namespace

// The fields are mixed as whole words, with no hashing of their own: a scale of zero of either sign is one key.
size_t SpriteCache::KeyHash::operator()(const Key& key) const {
    const auto& [sprite, variant] = key;
    const uint64_t words[] = {
        uint64_t(reinterpret_cast<uintptr_t>(sprite)),
        uint64_t(uint32_t(variant.width)) << 32 | uint32_t(variant.height),
        uint64_t(variant.sliceScale == 0 ? 0 : std::bit_cast<uint32_t>(variant.sliceScale)) << 32 | variant.tint,
        uint64_t(uint32_t(variant.fromWidth)) << 32 | uint32_t(variant.fromHeight),
        uint64_t(uint32_t(variant.turn)) << 32 | uint32_t(variant.turnedWidth),
        uint64_t(uint32_t(variant.turnedHeight)) << 8 | uint64_t(variant.grayscale) | uint64_t(variant.flipX) << 1 |
            uint64_t(variant.flipY) << 2 | uint64_t(variant.turnMirrored) << 3,
    };
    uint64_t hash = 0xcbf29ce484222325u;
    for (const uint64_t word : words) {
        hash = (hash ^ word) * 0x100000001b3u;
        hash ^= hash >> 29;
    }
    return size_t(hash);
}

Bitmap SpriteCache::Get(const Sprite& sprite, const Variant& variant, Rect* ink, bool* opaque) {
    const std::pair key(sprite.get(), variant);
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        std::optional<Rect> madeInk;
        Bitmap made = Make(sprite, variant, madeInk);
        Keep(sprite, variant, std::move(made), madeInk);
        found = m_entries.find(key);
    }
    Entry& entry = found->second;
    entry.lastFrame = m_frame;
    if (ink) {
        if (!entry.ink)
            entry.ink = entry.bitmap ? InkOf(entry.bitmap) : Rect{};
        *ink = *entry.ink;
    }
    if (opaque)
        *opaque = entry.opaque && Covers(*entry.opaque, entry.bitmap);
    return entry.bitmap;
}

SpriteCache::Entry* SpriteCache::WithOpaqueArea(const Sprite& sprite, const Variant& variant) {
    const auto found = m_entries.find({sprite.get(), variant});
    if (found == m_entries.end() || !found->second.bitmap)
        return nullptr;
    Entry& entry = found->second;
    if (!entry.opaque)
        entry.opaque = OpaqueAreaOf(entry.bitmap);
    return &entry;
}

std::optional<Rect> SpriteCache::KnownOpaqueArea(const Sprite& sprite, const Variant& variant) {
    const Entry* entry = WithOpaqueArea(sprite, variant);
    return entry ? entry->opaque : std::nullopt;
}

bool SpriteCache::IsOpaque(const Sprite& sprite, const Variant& variant) {
    const Entry* entry = WithOpaqueArea(sprite, variant);
    return entry && Covers(*entry->opaque, entry->bitmap);
}

void SpriteCache::Keep(const Sprite& sprite, const Variant& variant, Bitmap bitmap, std::optional<Rect> ink) {
    m_byteCount += bitmap.byteCount();
    if (variant.turn >= 0) {
        m_turnedKept = true;
        if (std::ranges::find(m_turned, Key{sprite.get(), variant}) == m_turned.end())
            m_turned.emplace_back(sprite.get(), variant);
    }
    m_entries.insert_or_assign({sprite.get(), variant}, Entry{sprite, std::move(bitmap), m_frame, ink});
}

std::pair<int, int> SpriteCache::TurnedSize(const Variant& variant) {
    const double angle = 2 * std::numbers::pi * variant.turn / TURN_STEPS;
    const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    // A pixel on either side for the smoothed edge.
    const auto side = [](double length) { return std::min(int(std::ceil(length - 1e-3)) + 2, Bitmap::MAX_SIDE); };
    return {side(variant.turnedWidth * c + variant.turnedHeight * s),
            side(variant.turnedWidth * s + variant.turnedHeight * c)};
}

// Each variant is made from the next plainer one, so that a changing tint or width does not decode the picture again.
Bitmap SpriteCache::Make(const Sprite& sprite, const Variant& variant, std::optional<Rect>& ink) {
    if (variant.turn >= 0)
        return MakeTurned(sprite, variant, ink);
    const Variant plain = Plain(variant);
    if (variant != plain) {
        Bitmap bitmap = Get(sprite, plain);
        if (bitmap && (variant.tint != plain.tint || variant.grayscale))
            bitmap = Recolored(bitmap, FromRgb(variant.tint), variant.grayscale);
        if (bitmap && (variant.flipX || variant.flipY))
            bitmap = Mirrored(bitmap, variant.flipX, variant.flipY);
        return bitmap;
    }

    if (variant.fromWidth > 0) {
        const Bitmap from = Get(sprite, Decoded(*sprite, variant));
        return from ? Resized(from, variant.width, variant.height) : from;
    }
    if (const float scale = variant.sliceScale; scale > 0) {
        const Bitmap whole = Get(sprite, Decoded(*sprite, variant));
        const Insets& edges = sprite->slice;
        const PixelBorders borders{Pixels(edges.left, scale), Pixels(edges.top, scale), Pixels(edges.right, scale),
                                   Pixels(edges.bottom, scale)};
        return whole ? NineSliced(whole, borders, variant.width, variant.height) : whole;
    }

    ++m_decoded;
    const Bitmap decoded = Decode(sprite->ReadPng(variant.width, variant.height).value_or(""), variant);
    if (!decoded)
        Log::Error("The sprite {} is no readable picture.", sprite->name);
    return decoded;
}

// A new step of a turn is written over the pixels of the step it moves on from, which have room for every step: only
// what that step inked and this one leaves clear is cleared.
Bitmap SpriteCache::MakeTurned(const Sprite& sprite, const Variant& variant, std::optional<Rect>& ink) {
    Variant upright = variant;
    upright.turn = -1;
    upright.turnedWidth = upright.turnedHeight = 0;
    upright.turnMirrored = false;
    const Bitmap from = Get(sprite, upright);
    if (!from)
        return from;
    const auto [width, height] = TurnedSize(variant);
    Rect earlierInk;
    Bitmap turned = TakeLeftStep(sprite, variant, earlierInk).Reshaped(width, height);
    if (!turned) {
        const int room =
            std::min(int(std::ceil(std::hypot(double(variant.turnedWidth), double(variant.turnedHeight)) - 1e-3)) + 2,
                     Bitmap::MAX_SIDE);
        turned = Bitmap::WithRoom(width, height, room, room);
        earlierInk = {};
    }
    const double radians = 2 * std::numbers::pi * variant.turn / TURN_STEPS;
    // The turn finds the ink as it goes.
    Rect turnedInk;
    TurnInto(from, radians, (variant.turnMirrored ? -1. : 1.) * variant.turnedWidth / from.width(),
             double(variant.turnedHeight) / from.height(), turned, earlierInk, &turnedInk);
    ink = turnedInk;
    return turned;
}

Bitmap SpriteCache::TakeLeftStep(const Sprite& sprite, const Variant& variant, Rect& ink) {
    for (auto key = m_turned.begin(); key != m_turned.end(); ++key) {
        Variant other = key->second;
        other.turn = variant.turn;
        if (key->first != sprite.get() || key->second.turn == variant.turn || other != variant)
            continue;
        const auto found = m_entries.find(*key);
        if (found == m_entries.end() || found->second.lastFrame == m_frame || !found->second.ink ||
            !found->second.bitmap.unshared())
            continue;
        Bitmap bitmap = std::move(found->second.bitmap);
        ink = *found->second.ink;
        m_byteCount -= bitmap.byteCount();
        m_entries.erase(found);
        m_turned.erase(key);
        return bitmap;
    }
    return {};
}

void SpriteCache::DecodeAhead(std::span<const SpriteWant> wants) {
    struct Job {
        Sprite sprite;
        Variant variant;
        std::string png;
        Bitmap bitmap;
    };
    std::vector<Job> jobs;
    std::set<std::pair<const SpriteAsset*, Variant>> seen;
    size_t pixels = 0;
    for (const auto& [sprite, wanted] : wants) {
        const Variant variant = Decoded(*sprite, wanted);
        if (!m_entries.contains({sprite.get(), variant}) && seen.emplace(sprite.get(), variant).second) {
            jobs.push_back({sprite, variant, sprite->ReadPng(variant.width, variant.height).value_or(""), {}});
            pixels += size_t(variant.width) * size_t(variant.height);
        }
    }
    // A single picture is decoded as it is drawn.
    if (jobs.size() < 2)
        return;

    // The largest first, so that the threads end nearly together.
    std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return job.variant.width * job.variant.height; });
    DecodingPool().ForEach(jobs.size(), pixels / PIXELS_FOR_A_HELPER,
                           [&](size_t i) { jobs[i].bitmap = Decode(jobs[i].png, jobs[i].variant); });
    // A picture that cannot be read is left to `Get`, which tells of it.
    for (Job& job : jobs)
        if (job.bitmap) {
            Keep(job.sprite, job.variant, std::move(job.bitmap));
            ++m_decoded;
        }
}

void SpriteCache::EndFrame(size_t budget) {
    // A sprite that keeps turning wants each step for a few frames only and comes back to it a whole turn later, if
    // ever: its past steps would fill the budget and hold memory for nothing.
    if (std::exchange(m_turnedKept, false))
        std::erase_if(m_turned, [this](const Key& key) {
            const auto found = m_entries.find(key);
            if (found == m_entries.end())
                return true;
            if (m_frame - found->second.lastFrame <= TURNED_IDLE_FRAMES)
                return false;
            m_byteCount -= found->second.bitmap.byteCount();
            m_entries.erase(found);
            return true;
        });
    if (m_byteCount > budget || m_entries.size() > MAX_ENTRIES) {
        std::vector<decltype(m_entries)::iterator> idle;
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
            if (entry->second.lastFrame != m_frame)
                idle.push_back(entry);
        std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastFrame; });

        // Going well below the limits spares the next frames this search.
        for (auto entry : idle) {
            if (m_byteCount <= budget * 7 / 8 && m_entries.size() <= MAX_ENTRIES * 7 / 8)
                break;
            m_byteCount -= entry->second.bitmap.byteCount();
            m_entries.erase(entry);
        }
    }
    ++m_frame;
    m_decodedLastFrame = std::exchange(m_decoded, 0);
}
