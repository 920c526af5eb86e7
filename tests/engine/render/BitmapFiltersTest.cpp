#include "engine/render/BitmapFilters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

/// The outline as the plain sum over the disc makes it: each copy of the shape scaled by its weight, the strongest
/// kept.
std::vector<uint8_t> GrownByEveryCopy(const Bitmap& source, float radius) {
    const int width = source.width(), height = source.height(), reach = int(std::ceil(radius));
    std::vector<uint8_t> grown(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int fromX = x - dx, fromY = y - dy;
                    if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height)
                        continue;
                    const float share = std::clamp(radius + 1 - std::hypot(float(dx), float(dy)), 0.f, 1.f);
                    const auto weight = uint16_t(share * 256);
                    const auto coverage = uint8_t(uint16_t((source.Row(fromY)[fromX] >> 24) * weight) >> 8);
                    grown[y * width + x] = std::max(grown[y * width + x], coverage);
                }
    return grown;
}

// Whatever the radius, whole or in part, each pixel of the outline is as strong as the strongest weighted copy of the
// shape that reaches it, empty rows and the edges of the picture among them.
TEST(BitmapFiltersTest, AnOutlineIsTheStrongestWeightedCopyOfTheShape) {
    const Bitmap glyphs(23, 17);
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            // Rows 0-2 and 11 stay clear; the rest hold strokes of every strength, up to the picture's edges.
            const uint32_t alpha =
                y < 3 || y == 11 ? 0 : uint32_t((x * 53 + y * 31) % 7 < 3 ? (x * 37 + y * 11) % 256 : 0);
            glyphs.Row(y)[x] = alpha << 24;
        }
    const Color color{0.2f, 0.6f, 1, 0.8f};
    for (const float radius : {0.4f, 1.f, 1.5f, 2.3f, 3.f, 4.7f, 7.5f}) {
        const Bitmap outline = Silhouette(glyphs, radius, color);
        const std::vector<uint8_t> expected = GrownByEveryCopy(glyphs, radius);
        for (int y = 0; y < glyphs.height(); ++y)
            for (int x = 0; x < glyphs.width(); ++x) {
                const uint32_t alpha = expected[y * glyphs.width() + x] * uint32_t(color.a * 256) >> 8;
                ASSERT_EQ(outline.Row(y)[x] >> 24, alpha) << "radius " << radius << " at " << x << ", " << y;
            }
    }
}

} // namespace
