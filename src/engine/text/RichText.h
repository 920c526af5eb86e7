#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// A text with its tags taken out and kept as spans.
///
/// The tags are `<b>`, `<u>`, `<s>` (struck through), `<color=#rrggbb>` (or `#rrggbbaa`, or a plain colour's name),
/// `<size=40>` (or `120%`), `<link="id">`, each with its closing tag, and `<sprite name="Key">`, `<br>` and `<lt>` (a
/// "<" that starts no tag). Anything else in angle brackets is text. A tag that is never closed holds to the end.
struct RichText {
    enum class Kind { Bold, Underline, Strikethrough, Color, Size, RelativeSize, Link, Icon };

    struct Span {
        Kind kind;
        size_t begin = 0, end = 0; ///< Byte offsets into `text`.
        Color color{};
        float size = 0;     ///< In canvas units for `Size`, a factor for `RelativeSize`.
        std::string name{}; ///< A link's id or an icon's sprite.
    };

    static RichText Parse(std::string_view markup);
    /// Markup that shows `text` as it stands, whatever it holds: for what the game did not write itself, such as the
    /// names of other players, before it goes into a text with tags.
    static std::string Escape(std::string_view text);

    std::string text;        ///< Valid UTF-8, in which an icon is one placeholder character.
    std::vector<Span> spans; ///< In the order of their opening tags.
};
