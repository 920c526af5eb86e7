/*
 * Keeps the table of script commands and turns a line of text into a call of the matching handler.
 * A Command enters itself under its name while it is constructed, and Run finds it, checks the
 * number of words against its usage and passes the rest on as Arguments. The table holds bare
 * pointers, so a command must live as long as lines are run. Bad input ends in a PlaytestError at
 * each of these stages.
 */
#include "playtest/Command.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

namespace {

// Stays below 2147483647, so an accepted number can be cast to a 32-bit int without overflow.
constexpr double LARGEST_NUMBER = 2e9;

std::map<std::string, const Command*>& Registry() {
    // Local to the function so that it exists before its first use: commands in other source files
    // register during static initialisation, whose order across files is not fixed.
    static std::map<std::string, const Command*> commands;
    return commands;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

} // namespace

const std::string& Arguments::Word(size_t index) const {
    if (index >= m_words.size())
        throw PlaytestError("an argument is missing");
    return m_words[index];
}

double Arguments::Number(size_t index) const {
    const std::string& word = Word(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing must reach the terminating zero, so "5s" is refused. The comparison is negated so
    // that "nan", which from_chars accepts, fails it too.
    if (error != std::errc() || *end != 0 || !(std::abs(number) <= LARGEST_NUMBER))
        throw PlaytestError(word + " is no usable number");
    return number;
}

double Arguments::Amount(size_t index) const {
    if (Number(index) < 0)
        throw PlaytestError(Word(index) + " is negative");
    return Number(index);
}

Command::Command(std::string usage, std::string summary, Handler handler)
    : m_usage(std::move(usage)), m_summary(std::move(summary)), m_handler(handler) {
    // The first word of the usage is the key. A second command with the same key replaces the
    // first without a message.
    Registry()[Words(m_usage).front()] = this;
}

Command::Command(Verb, std::string usage, std::string summary, Handler handler)
    : m_usage(std::move(usage)), m_summary(std::move(summary)), m_handler(handler), m_nameWords(2) {
    const std::vector<std::string> words = Words(m_usage);
    Registry()[words.at(0) + " " + words.at(1)] = this;
}

void Command::Run(Playtest& game, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0].starts_with('#'))
        return;
    // The two-word name is tried first, so a verb registered on its own wins over the command that
    // owns the first word.
    auto found = words.size() > 1 ? Registry().find(words[0] + " " + words[1]) : Registry().end();
    if (found == Registry().end())
        found = Registry().find(words[0]);
    if (found == Registry().end())
        throw PlaytestError("there is no such command");

    const Command& command = *found->second;
    const size_t most = Words(command.m_usage).size();
    // Each '[' in the usage allows one word fewer. "craft [amount|open|RECIPE]" has two words and
    // one bracket, so one or two words pass. A bracketed argument must be written without spaces,
    // or it counts as several.
    if (words.size() > most || words.size() + std::ranges::count(command.m_usage, '[') < most)
        throw PlaytestError("usage: " + command.m_usage);
    command.m_handler(game, Arguments({words.begin() + long(command.m_nameWords), words.end()}));
}

std::string Command::Help() {
    std::string help;
    for (const auto& [name, command] : Registry())
        help += fmt::format("  {:<26}  {}\n", command->m_usage, command->m_summary);
    return help;
}
