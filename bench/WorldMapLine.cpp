// The world map's road: a spline through the twelve districts' anchors, built and drawn as the map shows it.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"
#include "engine/widgets/VectorLine.h"

namespace {

constexpr int DISTRICTS = 12;
constexpr float CELL_HEIGHT = 640;

/// Two anchors a district, swinging from side to side as the map's road does.
std::vector<Vec2> Anchors() {
    std::vector<Vec2> anchors;
    for (int district = 0; district < DISTRICTS; ++district)
        for (const float part : {0.3f, 0.7f})
            anchors.push_back(
                {(district % 2 ? 180.f : -180.f) * (part < 0.5f ? 1 : -0.4f) + 540, -(district + part) * CELL_HEIGHT});
    return anchors;
}

/// A striped texture of the line's proportions, as a file, since sprites are read from files.
Sprite Texture(const std::filesystem::path& folder) {
    const Bitmap bitmap(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            bitmap.Row(y)[x] = x < 40 ? 0xfff2e2b8 : 0x00000000;
    if (!bitmap.SavePng(folder / "line.png"))
        return nullptr;
    return std::make_shared<SpriteAsset>("Line", Vec2{64, 32}, Insets{}, std::make_shared<FolderSource>(folder),
                                         "line.png");
}

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / ("map-line-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

/// The spline through the anchors and the line's fractions walked as the map walks them to place its cells.
void BuildMapLine(benchmark::State& state) {
    const std::vector<Vec2> anchors = Anchors();
    for (auto _ : state) {
        VectorLine line;
        line.capacity = 51;
        line.MakeSpline(anchors);
        Vec2 sum;
        for (int step = 0; step <= 1000; ++step)
            sum += line.GetPoint(float(step) * 0.001f);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BuildMapLine)->Unit(benchmark::kMicrosecond);

/// One frame's drawing of the line with two districts in view, on a window of 540×960.
void DrawMapLine(benchmark::State& state) {
    const Folder folder;
    VectorLine line;
    line.capacity = 51;
    line.lineWidth = 30;
    line.texture = Texture(folder.path);
    line.MakeSpline(Anchors());
    const Bitmap target(540, 960, true);
    SpriteCache sprites;
    const float scale = 0.5f;
    // Scrolled to the fifth district.
    const Affine toPixels{{scale, 0}, {0, -scale}, {0, -4 * CELL_HEIGHT * scale}};
    for (auto _ : state) {
        Painter painter(target, sprites, scale);
        painter.Begin(toPixels, 1, {0, 0, 540, 960}, false);
        line.Draw(painter);
        sprites.EndFrame(64 << 20);
    }
}
BENCHMARK(DrawMapLine)->Unit(benchmark::kMicrosecond);

} // namespace
