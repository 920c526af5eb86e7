/*
 * Binds the command line options to a GameOptions owned by the caller. Parsing happens later and
 * writes straight into it, so it must outlive the parse; an option left out keeps its field's
 * value.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/Game.h"

/// Declares the options that both programs take. For their entry points only: the parser is slow to compile.
inline void AddGameOptions(CLI::App& program, GameOptions& options) {
    // Static because the platform callback reads it during parsing, after this function has
    // returned.
    static const std::map<std::string, Platform> PLATFORMS{{"android", Platform::Android},
                                                           {"iphone", Platform::IPhone},
                                                           {"web", Platform::Web},
                                                           {"editor", Platform::Editor}};
    program.add_option("--data-dir", options.dataFolder, "The folder of the player's files")->type_name("DIR");
    program.add_option("--assets", options.assetsFolder, "A folder to lay over the built-in assets")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    // The check ignores case and replaces the input with the matching key, so "IPhone" reaches the
    // callback as "iphone" and at() finds it.
    program
        .add_option_function<std::string>(
            "--platform", [&](const std::string& name) { options.platform = PLATFORMS.at(name); },
            "What to play as; android by default")
        ->transform(CLI::IsMember(PLATFORMS, CLI::ignore_case))
        ->type_name("NAME");
}
