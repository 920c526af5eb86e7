#include "engine/text/Fonts.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/";
constexpr const char* LATIN_FILES[] = {"truetype/quicksand/Quicksand-Medium.ttf",
                                       "truetype/quicksand/Quicksand-Bold.ttf", "opentype/lemonada/Lemonada-Bold.otf"};
constexpr gunichar ICON_PLACEHOLDER = 0xFFFC;
/// The fallback font has one weight, which is too thin beside our bold letters and drowns in their outlines.
constexpr const char* THICKEN_FOR_BOLD = R"(<fontconfig><match target="font">
    <test name="weight" compare="less"><const>medium</const></test>
    <test name="weight" target="pattern" compare="more_eq"><const>bold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
</match></fontconfig>)";

std::string fallbackFile = "truetype/wqy/wqy-microhei.ttc";
unsigned fallbackVersion = 0;

class FontSet {
public:
    FontSet() {
        for (const char* file : LATIN_FILES)
            Add(file);
        FcConfigParseAndLoadFromMemory(m_config, reinterpret_cast<const FcChar8*>(THICKEN_FOR_BOLD), true);
        // With a current configuration in place, Pango does not load the system's.
        FcConfigSetCurrent(m_config);
        m_map = pango_cairo_font_map_new();
        m_context = pango_font_map_create_context(m_map);
        pango_context_set_language(m_context, pango_language_from_string("en"));

        // Unhinted metrics make a layout the same at every window size.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(m_context, false);
    }

    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Fontconfig links its data by offsets, so whatever is still held at exit looks like a leak to the sanitizer.
    ~FontSet() {
        g_object_unref(m_context);
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(m_map));
        g_object_unref(m_map);
        cairo_debug_reset_static_data();
        FcConfigDestroy(m_config);
        FcFini();
    }

    /// The fallback font is large and slow to index, so it waits for the first character that needs it.
    PangoContext* ContextFor(std::string_view text) {
        if (!fallbackFile.empty() && m_loadedFallback != fallbackFile && !Covers(text)) {
            m_loadedFallback = fallbackFile;
            Add(fallbackFile.c_str());
            pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_map));
        }
        return m_context;
    }

private:
    void Add(const char* file) {
        const std::string path = std::string(FONT_FOLDER) + file;
        if (!FcConfigAppFontAddFile(m_config, reinterpret_cast<const FcChar8*>(path.c_str())))
            Log::Error("Cannot load the font {}", path);
    }

    bool Covers(std::string_view text) const {
        const FcFontSet* fonts = FcConfigGetFonts(m_config, FcSetApplication);
        FcCharSet* known = nullptr;
        if (!fonts || fonts->nfont == 0 || FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &known) != FcResultMatch)
            return false;
        for (const char* at = text.begin(); at < text.end(); at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            if (character > 0xff && character != ICON_PLACEHOLDER && !FcCharSetHasChar(known, character))
                return false;
        }
        return true;
    }

    FcConfig* m_config = FcConfigCreate();
    PangoFontMap* m_map = nullptr;
    PangoContext* m_context = nullptr;
    std::string m_loadedFallback;
};

/// Whether the text has characters of the scripts that only the fallback font writes.
bool NeedsFallback(std::string_view text) {
    constexpr gunichar FIRST_IDEOGRAPHIC = 0x2E80;
    for (const char* at = text.begin(); at < text.end(); at = g_utf8_next_char(at))
        if (const gunichar character = g_utf8_get_char(at);
            character >= FIRST_IDEOGRAPHIC && character != ICON_PLACEHOLDER)
            return true;
    return false;
}

} // namespace

PangoContext* Fonts::ContextFor(std::string_view text) {
    static FontSet fonts;
    return fonts.ContextFor(text);
}

void Fonts::SetFallback(std::string_view file) {
    fallbackFile = file;
    ++fallbackVersion;
}

unsigned Fonts::FallbackVersion() {
    return fallbackVersion;
}

const char* Fonts::Description(Font font, std::string_view text) {
    switch (font) {
    case Font::Body:
        return "Quicksand Medium,Quicksand, Medium";
    case Font::Bold:
        return "Quicksand Bold";
    case Font::Title:
        return NeedsFallback(text) ? "Quicksand Bold" : "Lemonada,Quicksand Bold";
    }
    return "";
}
