#include <future>
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/window/FrameClock.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "platform/DataFolder.h"
#include "platform/device/LocalDevice.h"

namespace {

void Play(const GameOptions& options) {
    const SystemClock deviceClock;
    const auto clock = std::make_shared<FrameClock>(deviceClock);
    // The game is made and started while the display opens, which mostly waits for the display's answers: each takes
    // a few tens of milliseconds of the start. Nothing of the game runs on that thread afterwards.
    auto made = std::async(std::launch::async, [&options, &clock] {
        auto game = std::make_unique<Game>(options, GameHost{.clock = clock,
                                                             .seed = std::random_device()(),
                                                             .audio = AudioDevice::OpenDefault(),
                                                             .openUrl = OpenWithDesktop});
        game->Start();
        return game;
    });
    Window::OpenDisplay();
    const std::unique_ptr<Game> game = made.get();
    Window window("Thornkeep", game->scene().root().size());
    if (const Sprite icon = Service<Assets>().FindSprite("Icon_Town"))
        window.SetIcon(Bitmap::FromPng(icon->ReadPng().value_or("")));

    clock->Accept();
    RunMainLoop(game->scene(), window, *clock);
}

} // namespace

int main(int argc, char** argv) {
    GameOptions options;
    CLI::App program("Thornkeep: grow a town that goes on earning while you are away.");
    AddGameOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    try {
        if (options.dataFolder.empty())
            options.dataFolder = DataFolder::DefaultPath();
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        // Started from a desktop menu, the player would see no terminal.
        std::cerr << error.what() << '\n';
        Window::ShowError("Thornkeep", error.what());
        return 1;
    }
}
