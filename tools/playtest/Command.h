#pragma once

#include <string>
#include <vector>

#include "playtest/Playtest.h"

/// The words after a command's name. Each method throws when they are not what it asks for.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    size_t count() const { return m_words.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    /// A number that is not negative.
    double Amount(size_t index) const;

private:
    std::vector<std::string> m_words;
};

/// A word of the script language. One registers itself, in any source file of the driver:
///
///     const Command WAIT("wait SECONDS", "runs frames", [](Playtest& game, const Arguments& arguments) { ... });
///
/// It fails by throwing. The usage gives its name and the number of its arguments; those in brackets are optional.
class Command {
public:
    using Handler = void (*)(Playtest& game, const Arguments& arguments);

    Command(std::string usage, std::string summary, Handler handler);
    /// A verb of a command that another source file owns: "homebase open" runs this one, any other "homebase ..."
    /// that one. The handler gets the words after the verb.
    struct Verb {};
    Command(Verb, std::string usage, std::string summary, Handler handler);
    Command(const Command&) = delete;

    /// Words are parted by spaces, unless they stand in double quotes.
    static void Run(Playtest& game, const std::string& line);
    /// A line for each command.
    static std::string Help();

private:
    std::string m_usage;
    std::string m_summary;
    Handler m_handler;
    size_t m_nameWords = 1;
};
