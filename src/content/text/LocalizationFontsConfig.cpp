/*
 * Describes the fields of the two font configs for reflection.
 */
#include "content/text/LocalizationFontsConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LocalizationFontsConfig, void, languagesFallbackFonts, languagesUnbrokenWords);
DESCRIBE(FontAsset, void, file);
