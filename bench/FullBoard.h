#pragma once

#include <filesystem>
#include <optional>
#include <sstream>

#include "framework/GameMode.h"
#include "playtest/Playtest.h"

/// The last town with eight automated generators, started and in plain view, inside the third festival of the
/// shipped calendar. Its save holds what every feature leaves in one: purchases with gems and through the store, a
/// subscription, the inbox's claims, the news seen, boxes pulled, videos watched, an offer wall credit, the homebase
/// decorated, a district of the map and a day of the expedition claimed; beside it lies the festival's save, with its
/// pass, a perk, crafts and a leaderboard score.
class FullBoard {
public:
    /// Without a folder it plays in a fresh one. Given `resumeAt`, it plays what is saved there already, from that
    /// time on.
    explicit FullBoard(const std::filesystem::path& dataFolder = {}, std::optional<double> resumeAt = {});

    Playtest& game() { return m_game; }
    /// Into the running festival's board, or back to the main game's; whether that board is ready.
    bool Switch(GameMode mode);
    /// Closes whatever greets the player, and lets the drones get under way.
    void Settle();
    /// As a window of 540×960 does.
    void Draw();
    /// As that window does in each frame after its first: only what changed, into the picture of the frame before.
    /// Answers the share of the picture that was drawn again.
    double DrawChanges();

private:
    std::ostringstream m_output;
    Playtest m_game;
    Bitmap m_screen{540, 960, true};
};
