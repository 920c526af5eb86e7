#pragma once

#include "engine/core/Collections.h"

struct LocalizationFontsConfig {
    /// For each language, the font asset that supplies the characters which the game's own fonts lack.
    StringMap<std::string> languagesFallbackFonts;
    /// For a language that writes no spaces between its words, the words that a line may not break inside: the
    /// game's own terms and names.
    StringMap<std::vector<std::string>> languagesUnbrokenWords;
};

/// A file in "Fonts & Materials".
struct FontAsset {
    /// Below the system's font folder.
    std::string file;
};
