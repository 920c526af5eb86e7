#include "playtest/Playtest.h"

#include "platform/LocalServices.h"

#include <cstdlib>
#include <thread>

#include "content/text/LocalizationManager.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/window/Lifecycle.h"
#include "framework/game/GameManager.h"
#include "playtest/Command.h"
#include "playtest/ExpectedErrors.h"
#include "playtest/Sight.h"
#include "playtest/StoredSave.h"

namespace {

constexpr const char* DEVICE_LANGUAGE = "English";
constexpr double LONGEST_START = 180;
/// A button that can be pressed for this long during the start belongs to an alert.
constexpr double ALERT_PATIENCE = 2;
constexpr const char* NO_TUTORIALS = R"({"prereqs": [{"$type": "DisabledPrerequisite"}]})";
constexpr int DRAG_FRAMES = 12;
constexpr int RESTING_FRAMES = 20;

/// Turns the main game's tutorials off, and each live event's. An event lists only its own tutorials and reads the
/// main game's as finished by their flags, which a game that never ran them does not have: so its list is kept, for
/// the flags of its names, and turned off as the main game's is.
void SkipTutorials(Assets& assets) {
    MemorySource::Files files{{"data/config/TutorialsConfig.json", NO_TUTORIALS}};
    const Json off = Json::Parse(NO_TUTORIALS)["prereqs"];
    try {
        const std::optional<Json> events = assets.ReadJson("data/config/UserEventsConfig");
        const Json* templates = events ? events->Find("templates") : nullptr;
        for (const Json& event : templates && templates->isArray() ? templates->items() : Json::Array{}) {
            const std::string name = event["tutorials"].StringOr();
            const std::string path = fmt::format("data/config/user_events/{}.json", name);
            std::optional<Json> tutorials = name.empty() ? std::nullopt : assets.ReadJson(path);
            if (!tutorials || !tutorials->isObject())
                continue;
            tutorials->Set("prereqs", off);
            files[path] = tutorials->Dump();
        }
    } catch (const JsonError&) {
        // The game tells of a broken file itself, as it reads it.
    }
    assets.AddSource(std::make_shared<MemorySource>(std::move(files)));
}

} // namespace

Playtest::ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw PlaytestError("cannot make a data folder");
    path = pattern;
}

Playtest::ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Playtest::Playtest(Options options, std::ostream& out)
    : m_out(out), m_random(~options.seed), m_clock(std::make_shared<VirtualClock>(options.now)) {
    if (options.game.dataFolder.empty())
        options.game.dataFolder = m_scratch.emplace().path;
    m_game.emplace(options.game, GameHost{.clock = m_clock,
                                          .seed = options.seed,
                                          // A player of that language plays on a device set to it.
                                          .language = options.language.empty() ? DEVICE_LANGUAGE : options.language});
    Service<LocalServices>().backend.rivalSeed = options.seed;
    if (!options.language.empty())
        Service<PreferenceStore>().SetString(LocalizationManager::LANGUAGE_KEY, options.language);
    if (options.skipTutorials)
        SkipTutorials(Service<Assets>());
    if (options.beforeStart)
        options.beforeStart();
    if (!options.saveFile.empty())
        StoredSave::InstallFile(options.saveFile);
    m_game->Start();
    RunLogged([this] { WaitUntilReady(); });
}

Playtest::~Playtest() = default;

bool Playtest::Run(const std::string& line) {
    try {
        Command::Run(*this, line);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", line, error.what());
        return false;
    }
}

void Playtest::Quit() {
    Lifecycle::Quit(scene(), [this] { Step(); });
}

void Playtest::OnLog(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && !IsExpectedError(message))
        m_errors.emplace_back(message);
}

void Playtest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A server answers in real time, which the virtual clock must not outrun.
        if (WebRequest::AnyInFlight())
            std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
        m_clock->Advance(m_frameSeconds);
        scene().Step();
    }
}

void Playtest::Wait(double seconds) {
    for (double waited = m_frameSeconds / 2; waited < seconds; waited += m_frameSeconds)
        Step();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds; waited += m_frameSeconds) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

void Playtest::WaitUntilReady() {
    Step();
    if (!scene().FindComponent<GameManager>())
        return;
    bool sawButton = false;
    for (double waited = 0; waited < LONGEST_START; waited += ALERT_PATIENCE) {
        if (WaitUntil(GameManager::IsReady, ALERT_PATIENCE))
            return;
        const bool seesButton = !Sight::ReachableControls().empty();
        if (std::exchange(sawButton, seesButton) && seesButton)
            return;
    }
    throw PlaytestError("the game did not become ready");
}

void Playtest::Away(double seconds) {
    Lifecycle::Suspend(scene());
    m_clock->Advance(seconds);
    scene().SetPaused(false);
    Step();
}

void Playtest::Tap(const std::string& name) {
    TapAt(Sight::FindReachable(name).point);
}

void Playtest::Drag(const std::string& name, Vec2 offset) {
    DragFrom(Sight::FindReachable(name).point, offset);
}

void Playtest::TapAt(Vec2 point) {
    Input::Current().PressPointer(point);
    Step();
    Input::Current().ReleasePointer(point);
    Step();
}

// The finger rests before it lifts, so that the content goes as far as it was dragged and is not flung.
void Playtest::DragFrom(Vec2 point, Vec2 offset) {
    Input::Current().PressPointer(point);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Step();
        Input::Current().MovePointer(point + offset * float(frame) / DRAG_FRAMES);
    }
    Step(RESTING_FRAMES);
    Input::Current().ReleasePointer(point + offset);
    Step();
}

void Playtest::PressBack() {
    Input::Current().PressKey(Key::Escape);
    Step();
}

Bitmap Playtest::Picture() {
    const Vec2 size = scene().root().size() / 2;
    const Bitmap picture(int(size.x), int(size.y), true);
    Renderer::Current().Draw(picture);
    return picture;
}

void Playtest::SavePicture(const std::filesystem::path& file) {
    if (!Picture().SavePng(file))
        throw PlaytestError("cannot write " + file.string());
}
