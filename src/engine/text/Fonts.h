#pragma once

#include <string_view>

#include "engine/reflect/Enum.h"

struct _PangoContext;

enum class Font {
    Body,  ///< Paragraphs; `<b>` turns it into `Bold`.
    Bold,  ///< Buttons, amounts and captions.
    Title, ///< Headings.
};
DESCRIBE_ENUM(Font, Body, Bold, Title);

/// The game's own few fonts. The system's are never scanned: that is slow, and would differ between machines.
namespace Fonts {

/// The context in which to lay out `text`, with every font loaded that it needs.
_PangoContext* ContextFor(std::string_view text);

/// Names the file, below the system's font folder, that supplies the characters which the game's fonts lack; "" for
/// none.
void SetFallback(std::string_view file);
/// Changes with the fallback, after which a text may be laid out differently.
unsigned FallbackVersion();

/// The font in Pango's notation, without a size, for `text`. The title font's digits and letters stand above the line
/// of the fallback's characters, so a text that needs the fallback takes the bold font in its place.
const char* Description(Font font, std::string_view text = {});

} // namespace Fonts
