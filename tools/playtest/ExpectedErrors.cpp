#include "playtest/ExpectedErrors.h"

#include <algorithm>
#include <vector>

namespace {

/// Parts of messages, each with the reason why it is no fault.
const std::vector<std::string_view> EXPECTED_ERRORS = {
    // The ad service may send a credit that holds no count: the game refuses it, and grants nothing.
    "Refused an offer wall credit",
    // The event pass's milestone marker has no effect of its own, and reports each thing that happens to it so.
    "Activate(MilestonePerk)",
    "StackPerk(MilestonePerk)",
    "StackConsume(MilestonePerk)",
};

} // namespace

bool IsExpectedError(std::string_view message) {
    return std::ranges::any_of(EXPECTED_ERRORS,
                               [&](std::string_view part) { return message.find(part) != message.npos; });
}
