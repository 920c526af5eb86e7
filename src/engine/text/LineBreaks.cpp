#include "engine/text/LineBreaks.h"

#include "engine/text/TextLayout.h"

#include <algorithm>
#include <glib.h>

namespace {

struct Character {
    gunichar value;
    size_t begin, end;
};

std::vector<Character> Decode(const std::string& text) {
    std::vector<Character> characters;
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const size_t begin = size_t(at - text.data());
        characters.push_back({g_utf8_get_char(at), begin, size_t(g_utf8_next_char(at) - text.data())});
    }
    return characters;
}

/// The fewest characters of an ideographic script that a paragraph's last line holds, where the paragraph has them.
constexpr size_t LAST_LINE_IDEOGRAPHS = 3;

/// The character that stands for an inline icon.
constexpr gunichar ICON = 0xFFFC;

bool IsDigit(gunichar c) {
    return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
}

bool IsIdeograph(gunichar c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsClosing(gunichar c) {
    static constexpr std::u32string_view CLOSING = U".,;:!?)]}%\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F"
                                                   U"\uFF09\u300D\u300F\u3011\u3009\u300B\u3015\uFF05";
    return CLOSING.find(char32_t(c)) != CLOSING.npos;
}

/// The words that no line breaks inside.
std::vector<std::string>& UnbrokenWords() {
    static std::vector<std::string> words;
    return words;
}
unsigned unbrokenWordsVersion = 0;

bool HasIdeograph(const std::vector<Character>& characters) {
    return std::ranges::any_of(characters, [](const Character& c) { return IsIdeograph(c.value); });
}

/// Each paragraph's first two characters, where both are ideographs, so that none stands alone on its line; and its
/// end, from its last character back over closing marks, so that its last line holds more than a lone number
/// ("level 3") or a word of one or two characters and its full stop ("卡牌。").
void KeepParagraphEnds(const std::vector<Character>& characters, Stretches& kept) {
    const auto keep = [&](size_t first, size_t last) {
        kept.emplace_back(characters[first].begin, characters[last].end);
    };
    const auto at = [&](size_t index) { return characters[index].value; };
    size_t start = 0;
    for (size_t end = 0; end <= characters.size(); ++end) {
        if (end < characters.size() && characters[end].value != '\n')
            continue;
        if (end >= start + 2 && IsIdeograph(at(start)) && IsIdeograph(at(start + 1)))
            keep(start, start + 1);
        size_t last = end;
        while (last > start && IsClosing(characters[last - 1].value))
            --last;
        if (size_t first = last - 1; last > start && IsIdeograph(at(first))) {
            size_t from = first;
            while (from > start && first - from + 1 < LAST_LINE_IDEOGRAPHS && IsIdeograph(at(from - 1)))
                --from;
            if (from < first)
                keep(from, end - 1);
        } else if (last > start && IsDigit(at(first))) {
            while (first > start && (IsDigit(at(first - 1)) || at(first - 1) == ',' || at(first - 1) == '.'))
                --first;
            // The number and the word before it, across the space between them, where a line can break before
            // that word: a text of those two alone may need both lines.
            size_t word = first >= start + 2 && at(first - 1) == ' ' ? first - 2 : start;
            while (word > start && at(word - 1) != ' ')
                --word;
            if (word > start)
                keep(first - 2, end - 1);
        }
        start = end + 1;
    }
}

} // namespace

Stretches KeptTogether(const std::string& text) {
    const std::vector<Character> characters = Decode(text);
    Stretches kept;
    for (size_t index = 1; index < characters.size(); ++index) {
        const gunichar previous = characters[index - 1].value, current = characters[index].value;
        if ((IsDigit(previous) && IsIdeograph(current)) || IsClosing(current))
            kept.emplace_back(characters[index - 1].begin, characters[index].end);
        // An inline icon stays with the word before it, across a space: "+50 [gem]".
        if (current == ICON && index >= 2 && previous == ' ')
            kept.emplace_back(characters[index - 2].begin, characters[index].end);
    }
    if (HasIdeograph(characters))
        for (const std::string& word : UnbrokenWords())
            for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + word.size()))
                kept.emplace_back(at, at + word.size());
    KeepParagraphEnds(characters, kept);
    return kept;
}

void TextLayout::SetUnbrokenWords(std::vector<std::string> words) {
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    UnbrokenWords() = std::move(words);
    ++unbrokenWordsVersion;
}

unsigned TextLayout::rulesVersion() {
    return Fonts::FallbackVersion() + unbrokenWordsVersion;
}
