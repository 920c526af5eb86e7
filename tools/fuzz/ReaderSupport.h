#pragma once

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

class Assets;
class Playtest;

/// What the readers share: the promise that they hold the game to, the assets that come with it, and the running game
/// that some of them feed.
namespace FuzzSupport {

/// Counts the lines of the log at `level` and above.
struct ErrorCount : LogSink {
    explicit ErrorCount(LogLevel level = LogLevel::Error) : level(level) {}

    LogLevel level;
    int count = 0;

    void OnLog(LogLevel written, std::string_view) override { count += written >= level; }
};

inline void Require(bool promise, const char* broken) {
    if (!promise)
        throw std::logic_error(broken);
}

std::shared_ptr<Assets> BuiltInAssets();
/// Any text as JSON; none for one that does not parse.
std::optional<Json> ParseOrNone(std::string_view bytes);
/// The whole game, started once for the readers that need it running, with no tutorials in the way.
Playtest& RunningGame();

} // namespace FuzzSupport
