#pragma once

#include <iosfwd>
#include <optional>

#include "app/Game.h"
#include "engine/render/Bitmap.h"

/// A command or a step of the driver could not be done.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game, with no window and on a virtual clock, played through real input. One exists at a time.
class Playtest : LogSink {
public:
    static constexpr double FRAME = 1.0 / 60;

    struct Options {
        /// Without a data folder the game gets a fresh one, which goes with it.
        GameOptions game{};
        /// Stored as the player's choice. Empty leaves that as it is, on an English device.
        std::string language{};
        uint64_t seed = 1;
        double now = 1'800'000'000;
        /// A file to store as the player's main save before the start.
        std::filesystem::path saveFile{};
        /// Plays without tutorials: none starts, and all count as finished.
        bool skipTutorials = false;
        /// Runs once the services exist, and before the first scene is built.
        std::function<void()> beforeStart{};
    };

    /// Starts the game, and runs it until it is ready or an alert holds it. Commands print to `out`.
    Playtest(Options options, std::ostream& out);
    ~Playtest() override;

    /// Runs one line of a script; a failure is logged as an error. Blank lines and "#" comments do nothing.
    bool Run(const std::string& line);
    /// Quits as a player would. Without this, the destructor ends the game as a crash would.
    void Quit();
    /// The failed commands, and the errors that the game logged and ordinary play is not meant to.
    const std::vector<std::string>& errors() const { return m_errors; }

    /// Longer frames get through game time faster. The game takes up to a third of a second at once.
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }
    double frameSeconds() const { return m_frameSeconds; }
    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the condition did not come to hold within the time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Until the game is ready or an alert holds it; throws when neither comes.
    void WaitUntilReady();
    /// Pauses, moves the clock and resumes.
    void Away(double seconds);

    // These take a name as `Sight::FindReachable` does, and throw when the node is hidden or covered.
    void Tap(const std::string& name);
    void Drag(const std::string& name, Vec2 offset);
    void TapAt(Vec2 point);
    void DragFrom(Vec2 point, Vec2 offset);
    void PressBack();

    /// The screen at half a pixel for each unit.
    Bitmap Picture();
    void SavePicture(const std::filesystem::path& file);

    Scene& scene() { return m_game->scene(); }
    VirtualClock& clock() { return *m_clock; }
    std::ostream& out() { return m_out; }
    /// For a command's own choices, so that they leave the game's draws alone.
    Random& random() { return m_random; }

private:
    /// Removes its folder when it goes.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        std::filesystem::path path;
    };

    void OnLog(LogLevel level, std::string_view message) override;

    std::ostream& m_out;
    std::vector<std::string> m_errors;
    Random m_random;
    double m_frameSeconds = FRAME;
    std::shared_ptr<VirtualClock> m_clock;
    std::optional<ScratchFolder> m_scratch;
    std::optional<Game> m_game;
};
