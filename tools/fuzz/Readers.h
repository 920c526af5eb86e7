#pragma once

#include <string_view>

/// Each hands any bytes to one of the game's readers, and throws when the reader breaks a promise. The fuzzers call
/// them, and the tests do so with the cases of tests/fixtures/fuzz.
namespace Fuzz {

/// A save is refused with an error, or else is written as a text that loads again and stays the same.
void ReadSave(std::string_view bytes);
/// A template is refused with an error that names a file, or else can be built, laid out and drawn.
void ReadTemplate(std::string_view bytes);
/// A table ends, has no empty record, and serves as texts and as keys.
void ReadCsv(std::string_view bytes);

} // namespace Fuzz
