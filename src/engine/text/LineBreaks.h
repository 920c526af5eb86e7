#pragma once

#include <string>
#include <utility>
#include <vector>

/// Byte ranges of a text.
using Stretches = std::vector<std::pair<size_t, size_t>>;

/// The stretches of a text that a line may not break inside: a number and the character of the unit that follows it
/// ("15级"), a closing mark and what it closes, an inline icon and the word before it, each unbroken word, and the
/// start and end of a paragraph.
Stretches KeptTogether(const std::string& text);
