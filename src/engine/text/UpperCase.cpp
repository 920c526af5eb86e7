/*
 * Capitalizes the stretches between tags one by one and copies each tag unchanged.
 */
#include "engine/text/UpperCase.h"

#include <memory>

#include <glib.h>

std::string UpperCase(std::string_view richText) {
    using GlibText = std::unique_ptr<gchar, void (*)(void*)>;
    std::string result;
    while (!richText.empty()) {
        const size_t tagStart = richText.find('<');
        // Without a "<" this search finds nothing either, so the rest, like a "<" that is never
        // closed, is treated as plain text.
        const size_t tagEnd = richText.find('>', tagStart);
        const std::string_view plain = tagEnd == std::string_view::npos ? richText : richText.substr(0, tagStart);
        // `g_utf8_strup` needs valid UTF-8.
        const GlibText valid(g_utf8_make_valid(plain.data(), static_cast<gssize>(plain.size())), g_free);
        result += GlibText(g_utf8_strup(valid.get(), -1), g_free).get();
        if (tagEnd == std::string_view::npos)
            break;
        result += richText.substr(tagStart, tagEnd + 1 - tagStart);
        richText.remove_prefix(tagEnd + 1);
    }
    return result;
}
