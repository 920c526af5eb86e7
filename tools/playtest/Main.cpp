/*
 * Drives one game from a script: the options set up a Playtest, each input line is run in order,
 * and the end of input quits the game. Output is flushed after every command, so that a program at
 * the other end of a pipe can read the answer before it sends the next line. The exit code reports
 * the result, with 1 for recorded errors or an escaped exception.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Command.h"

int main(int argc, char** argv) {
    Playtest::Options options;
    CLI::App program("Plays Thornkeep without a window, by the commands on standard input, one a line.");
    AddGameOptions(program, options.game);
    program.add_option("--language", options.language, "The player's language, as the text tables name it")
        ->type_name("NAME");
    program.add_option("--seed", options.seed, "The seed of the game and of the monkey")->type_name("N");
    program.add_option("--now", options.now, "The time at the start")->type_name("UNIX");
    program.add_option("--load-save", options.saveFile, "A file to store as the main save before the start")
        ->type_name("FILE");
    program.add_flag("--skip-tutorials", options.skipTutorials, "Plays as if every tutorial were finished");
    program.footer("Commands:\n" + Command::Help());
    // Returns from main on a bad option or a request for help, before any game is created.
    CLI11_PARSE(program, argc, argv);

    try {
        Playtest game(options, std::cout);
        for (std::string line; std::getline(std::cin, line);) {
            game.Run(line);
            std::cout.flush();
        }
        game.Quit();
        return game.errors().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
