/*
 * Rewrites JSON as text: type names gain or lose ASSEMBLY_SUFFIX, and PackDocument lays a document
 * out with tabs and its innermost objects on one line.
 */
#include "framework/config/JsonUtil.h"

#include <regex>

std::string JsonUtil::InjectAssemblySuffixes(std::string_view text) {
    // Matches names made of word characters right up to the closing quote; a name that already
    // holds a comma or a dot is left alone.
    static const std::regex BARE_TYPE(R"re(("\$type"\s*:\s*"\w+)("))re");
    return std::regex_replace(std::string(text), BARE_TYPE, fmt::format("$1{}$2", ASSEMBLY_SUFFIX));
}

// Only at the end of a quoted name: the suffix is plain enough to turn up in a sentence.
std::string JsonUtil::StripAssemblySuffixes(std::string_view text) {
    static const std::regex QUALIFIED_TYPE(fmt::format(R"re(("\$type"\s*:\s*"[^",]+){}")re", ASSEMBLY_SUFFIX));
    return std::regex_replace(std::string(text), QUALIFIED_TYPE, "$1\"");
}

std::string JsonUtil::PackObjects(std::string_view text) {
    std::string packed;
    while (!text.empty()) {
        // Searching from 1 skips the bracket that opens the piece, so each round consumes at least
        // one character.
        const size_t next = std::min(text.find_first_of("{}[]", 1), text.size());
        // An object is innermost when no other bracket comes before its closing one. Its line
        // breaks become spaces and its tabs vanish: a line break, a tab and "a": 1 between braces
        // end up as { "a": 1 }.
        const bool innermost = text[0] == '{' && next < text.size() && text[next] == '}';
        for (const char c : text.substr(0, next))
            if (!innermost || c != '\t')
                packed += innermost && c == '\n' ? ' ' : c;
        text.remove_prefix(next);
    }
    return packed;
}

std::string JsonUtil::PackDocument(const Json& document) {
    const std::string indented = document.Dump(true);
    std::string tabbed;
    for (size_t i = 0; i < indented.size(); ++i) {
        const bool inIndent = !tabbed.empty() && (tabbed.back() == '\n' || tabbed.back() == '\t');
        // Two leading spaces become one tab, so four give two. Spaces after the first other
        // character of a line are kept.
        if (inIndent && indented[i] == ' ') {
            tabbed += '\t';
            ++i;
        } else {
            tabbed += indented[i];
        }
    }
    // PackObjects drops tabs, not spaces, so the indent has to be converted before it runs.
    return PackObjects(StripAssemblySuffixes(tabbed));
}
