#pragma once

#include "engine/core/Collections.h"

struct LocalizationFontsConfig {
    /// For each language, the font asset that supplies the characters which the game's own fonts lack.
    StringMap<std::string> languagesFallbackFonts;
};

/// A file in "Fonts & Materials".
struct FontAsset {
    /// Below the system's font folder.
    std::string file;
};
