/*
 * Checks line wrapping case by case, each with its own message and width.
 */
#include "engine/window/Window.h"

#include <gtest/gtest.h>

TEST(Window, WrapsAMessageForTheDesktopsBoxAtSpacesAndKeepsItsLineBreaks) {
    // At width 9, "one two" takes 7 and "three" no longer fits beside it. The path is longer than
    // 30 and stays whole on its own line, since breaks come only at spaces.
    const struct {
        std::string message;
        size_t width;
        std::string wrapped;
    } cases[] = {
        {"short", 20, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"Cannot use the data folder /home/someone/.local/share/thornkeep: another copy is running", 30,
         "Cannot use the data folder\n/home/someone/.local/share/thornkeep:\nanother copy is running"},
        {"first line\nsecond", 40, "first line\nsecond"},
    };
    for (const auto& [message, width, wrapped] : cases)
        EXPECT_EQ(Window::WrapLines(message, width), wrapped) << message;
}
