/*
 * Turns markup into plain text and a list of spans that hold byte offsets into that text. One pass
 * copies characters and hands whatever stands between angle brackets to the tag code, which adds
 * text, opens a span at the text's present end or closes an earlier one. What is not understood as
 * a tag stays in the text as written. Spans left open run to the end of the text. Escaping is the
 * reverse for a lone bracket, written as a tag that parsing turns back.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <glib.h>
#include <optional>

#include "engine/core/Text.h"

namespace {

using Kind = RichText::Kind;
using Span = RichText::Span;

constexpr std::string_view ICON_PLACEHOLDER = "\uFFFC";
// The largest offset there is, so taking the smaller of it and the text's length at the end of
// parsing closes the span there.
constexpr size_t STILL_OPEN = std::string::npos;
constexpr float LARGEST_SIZE = 1000;

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"}, {"white", "#ffffff"},  {"red", "#d8402f"},    {"green", "#3f9a35"},
    {"blue", "#3673c9"},  {"yellow", "#ffd84a"}, {"orange", "#f08a24"}, {"purple", "#8e4fc0"}};

std::string_view Unquoted(std::string_view value) {
    // The length is tested so that a lone quote mark is not taken for both ends.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Span> ColorSpan(std::string_view value) {
    for (const auto& [name, hex] : COLOR_NAMES)
        if (value == name)
            value = hex;
    // Only six or eight digits after the mark pass, so the number fits in 32 bits.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return {};
    uint32_t rgba = 0;
    // Parsing stops at the first character that is no hex digit, so stopping early means a bad
    // colour.
    if (std::from_chars(value.begin() + 1, value.end(), rgba, 16).ptr != value.end())
        return {};
    // Six digits get full opacity below them: #d8402f becomes d8402fff, whose red is 216 / 255,
    // about 0.85.
    if (value.size() == 7)
        rgba = rgba << 8 | 0xff;
    const auto channel = [&](int shift) { return float(rgba >> shift & 0xff) / 255; };
    return Span{.kind = Kind::Color, .color = {channel(24), channel(16), channel(8), channel(0)}};
}

std::optional<Span> SizeSpan(std::string_view value) {
    float size = 0;
    const std::string_view unit(std::from_chars(value.begin(), value.end(), size).ptr, value.end());
    // A failed parse leaves the size at 0, which is refused here, and the test is written negated
    // so that NaN is refused too. "150%" becomes a relative size of 1.5, while "2em" is no size.
    if (!(size > 0 && size <= LARGEST_SIZE) || (!unit.empty() && unit != "%"))
        return {};
    return unit.empty() ? Span{.kind = Kind::Size, .size = size} : Span{.kind = Kind::RelativeSize, .size = size / 100};
}

std::optional<Kind> KindOf(std::string_view name) {
    constexpr std::pair<std::string_view, Kind> KINDS[] = {{"b", Kind::Bold},          {"u", Kind::Underline},
                                                           {"s", Kind::Strikethrough}, {"color", Kind::Color},
                                                           {"size", Kind::Size},       {"link", Kind::Link}};
    for (const auto& [tag, kind] : KINDS)
        if (tag == name)
            return kind;
    return {};
}

bool Close(RichText& rich, std::string_view name) {
    const std::optional<Kind> kind = KindOf(name);
    // Searched from the back, so the innermost open span of the kind is closed. Other kinds are
    // passed over, so tags may cross, as in <b><u></b></u>. Both sorts of size answer to the one
    // size tag.
    const auto open = std::find_if(rich.spans.rbegin(), rich.spans.rend(), [&](const Span& span) {
        return span.end == STILL_OPEN && (span.kind == Kind::RelativeSize ? Kind::Size : span.kind) == kind;
    });
    if (open != rich.spans.rend())
        open->end = rich.text.size();
    // A known closing tag with nothing to close is still taken out of the text; an unknown one
    // stays.
    return kind.has_value();
}

bool Open(RichText& rich, std::string_view name, std::string_view value) {
    const std::optional<Kind> kind = KindOf(name);
    if (!kind)
        return false;
    // Only colours and sizes can be refused for their value; the other kinds keep it as the span's
    // name.
    std::optional<Span> span = kind == Kind::Color  ? ColorSpan(value)
                               : kind == Kind::Size ? SizeSpan(value)
                                                    : Span{.kind = *kind, .name = std::string(value)};
    if (!span)
        return false;
    span->begin = rich.text.size();
    span->end = STILL_OPEN;
    rich.spans.push_back(*span);
    return true;
}

/// Takes what stands between the angle brackets; false when that is no tag.
bool ApplyTag(RichText& rich, std::string_view tag) {
    const size_t equals = tag.find('=');
    // Only the name is put in lower case; the value keeps its case.
    const std::string name = AsciiLower(tag.substr(0, equals));
    const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));

    if (name == "br") {
        rich.text += '\n';
        return true;
    }
    if (name == "lt" && equals == tag.npos) {
        // Goes straight to the finished text, which is not parsed again, so this bracket cannot
        // start a tag.
        rich.text += '<';
        return true;
    }
    // The tag is split at its first equals sign, so <sprite name="gem"> arrives with "sprite name"
    // as its name. Without a value it is no tag and stays as text.
    if ((name == "sprite name" || name == "sprite") && !value.empty()) {
        const size_t begin = rich.text.size();
        rich.text += ICON_PLACEHOLDER;
        rich.spans.push_back({.kind = Kind::Icon, .begin = begin, .end = rich.text.size(), .name = std::string(value)});
        return true;
    }
    return name.starts_with('/') ? Close(rich, name.substr(1)) : Open(rich, name, value);
}

std::string ValidUtf8(std::string_view text) {
    if (text.empty())
        return {};
    // Later steps count on valid UTF-8. The mended copy belongs to the caller and is freed once
    // copied.
    char* mended = g_utf8_make_valid(text.data(), gssize(text.size()));
    std::string result = mended;
    g_free(mended);
    return result;
}

} // namespace

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
        if (c == '<')
            escaped += "<lt>";
        else
            escaped += c;
    return escaped;
}

RichText RichText::Parse(std::string_view markup) {
    const std::string valid = ValidUtf8(markup);
    RichText rich;
    for (std::string_view rest = valid; !rest.empty();) {
        // A second opening bracket before any closing one makes the first plain text: in "1 < 2
        // <b>" only the last starts a tag.
        const size_t end = rest[0] == '<' ? rest.find_first_of("<>", 1) : rest.npos;
        if (end != rest.npos && rest[end] == '>' && ApplyTag(rich, rest.substr(1, end - 1))) {
            rest.remove_prefix(end + 1);
        } else {
            // Moves one byte at a time; the bytes of a longer character follow in turn, so it
            // arrives whole.
            rich.text += rest[0];
            rest.remove_prefix(1);
        }
    }
    for (Span& span : rich.spans)
        span.end = std::min(span.end, rich.text.size());
    return rich;
}
