#include "fuzz/ReaderSupport.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "fuzz/Readers.h"
#include "playtest/Playtest.h"

#include <sstream>

namespace {

/// What `EndGame` does not end is left to the end of the process, as the statics that it uses would be gone before it.
std::unique_ptr<Playtest>& SharedGame() {
    static auto* const game = new std::unique_ptr<Playtest>();
    return *game;
}

} // namespace

std::shared_ptr<Assets> FuzzSupport::BuiltInAssets() {
    static const auto assets = [] {
        const auto opened = std::make_shared<Assets>();
        opened->AddSource(std::make_shared<FolderSource>(ProgramFolder() / "assets"));
        return opened;
    }();
    return assets;
}

std::optional<Json> FuzzSupport::ParseOrNone(std::string_view bytes) {
    try {
        return Json::Parse(bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Playtest& FuzzSupport::RunningGame() {
    static std::ostringstream ignored;
    auto& game = SharedGame();
    if (!game)
        game = std::make_unique<Playtest>(Playtest::Options{.skipTutorials = true}, ignored);
    ignored.str({});
    return *game;
}

void Fuzz::EndGame() {
    SharedGame().reset();
}
