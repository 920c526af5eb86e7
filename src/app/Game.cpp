/*
 * Assembles the services a game runs on, builds the scene over them and starts the first template.
 * The constructor only prepares: the services are chosen before the scene exists, and its systems
 * are added afterwards. Start must follow to load any content.
 */
#include "app/Game.h"

#include "content/audio/AudioManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Memory.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Selectable.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/GameManager.h"
#include "platform/LocalServices.h"

namespace {

constexpr const char* FIRST_SCENE = "Main";
constexpr Vec2 LANDSCAPE_SCREEN{1920, 1080};

// The program's own folder is added first and the overlay second; an empty overlay path adds no
// source.
std::shared_ptr<Assets> OpenAssets(const std::filesystem::path& overlay) {
    auto assets = std::make_shared<Assets>();
    assets->AddSource(std::make_shared<FolderSource>(ProgramFolder() / "assets"));
    if (!overlay.empty())
        assets->AddSource(std::make_shared<FolderSource>(overlay));
    return assets;
}

Services ChooseServices(const GameOptions& options, const GameHost& host) {
    Services services;
    services.Provide<Clock>(host.clock);
    services.Provide<Random>(std::make_shared<Random>(host.seed));
    services.Provide<Assets>(OpenAssets(options.assetsFolder));
    if (host.audio)
        services.Provide<AudioDevice>(host.audio);

    DeviceInfo device = DescribeThisComputer(options.platform);
    // A language from the host replaces the computer's own before the device description is handed
    // to the local services.
    if (!host.language.empty())
        device.systemLanguage = host.language;
    LocalServices::AddTo(services, {options.dataFolder, device, host.openUrl});
    return services;
}

void PlayClickSound(const std::string& name) {
    // A click can be reported while no AudioManager exists; it then stays silent.
    if (AudioManager::exists())
        AudioManager::instance().PlayEffect(name, /*loop=*/false, /*supressWarning=*/true);
}

} // namespace

Game::Game(const GameOptions& options, const GameHost& host) : m_scene(ChooseServices(options, host)) {
    MapLargeBlocksApart();
    // Main.cpp opens its window with the root's size, so this also decides the window's shape for
    // the web platform.
    if (options.platform == Platform::Web)
        m_scene.root().SetSize(LANDSCAPE_SCREEN);
    m_scene.System<LocalServices::Delivery>();
    m_scene.System<Input>();
    Listen(Selectable::clickSoundEvent, PlayClickSound);
}

void Game::Start() {
    m_scene.Load([] {
        if (!Template::Find(FIRST_SCENE).Instantiate())
            Log::Error("Cannot build the first scene, {}.", FIRST_SCENE);
    });
    // A scene that cannot be built is only logged. This check comes after loading and applies only
    // if a GameManager exists by then.
    if (GameManager::exists() && !EnvironmentManager::instance().initialized())
        throw std::runtime_error("The game cannot start without a readable data/config/environment.json.");
}
