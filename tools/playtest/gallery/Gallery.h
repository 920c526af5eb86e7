#pragma once

#include <string>

#include "playtest/Playtest.h"
#include "state/resources/ResourceManager.h"

/// One picture of `playtest gallery`. It registers itself, in a file of this folder for each feature:
///
///     const GalleryEntry RANK("RankDialog", [](Playtest&) { DialogHelper::Display<RankDialog>(false, 3); });
///
/// The entry finds the game ready, with no dialog or screen open, and opens its view with real content. Every dialog
/// and screen that has a template must be shown by an entry, and every cell class at the root of a template drawn in
/// some entry's picture.
class GalleryEntry {
public:
    using Step = void (*)(Playtest& game);

    /// `close` takes down what is neither a dialog nor a screen.
    GalleryEntry(std::string name, Step open, Step close = nullptr);
    GalleryEntry(const GalleryEntry&) = delete;

    const std::string name;
    const Step open;
    const Step close;
};

/// Lays a template given here over the board, for what shows only inside another view or a list: `json` is stored as
/// "views/<key>.json", and `landscape`, for a sheet laid out anew across the landscape screen, as
/// "views/<key>@Landscape.json". Answers its root; `CloseSheet`, an entry's `close`, takes it down.
Node& ShowSheet(const std::string& key, const char* json, const char* landscape = nullptr);
void CloseSheet(Playtest& game);

/// Switches into the running festival, or the next one with the clock a day past its start, however low the gallery's
/// town stands: the level lock is lifted for the switch alone. Its own introduction is skipped.
void EnterNextEvent(Playtest& game);
/// Back to the main game, its clock as the game's.
void LeaveEvent(Playtest& game);

/// The town's first workshop, storehouse and market standing and running by themselves, as a player who may buy time
/// warps has them; `automated` false hands them back as they were.
void RunTownByItself(Playtest& game, bool automated);
/// What the town of the current mode, running by itself as above, earns over `seconds` away that end now, reckoned as
/// that mode's return credits it; nothing is granted. The town is handed back with `RunTownByItself(game, false)`.
ResourceAmounts EarnedWhileAway(Playtest& game, int seconds);

/// The levels and cards of the town's workers as they stand, for a picture that grants cards; `keep` false sets them
/// back so, and the pictures after, which the workers' bonuses would change, find the town as the picture found it.
void KeepTheWorkers(bool keep);
