/*
 * Sets up one Pango context and a JSON list of faces, and hands out the layouts, font descriptions
 * and cairo fonts that text is shaped and painted with. IdOf numbers the fonts it is given, and
 * ScaledFont and PlainZero take that number.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Global.h"
#include "engine/data/Description.h"
#include "engine/text/Localization.h"

namespace {

Global<Fonts> fonts;

}  // namespace

Fonts::Fonts() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const Document document = Document::Load("Fonts.json");
    const Data list = document.Root();
    const auto readFace = [](const Data& face) {
        return Face{face["family"].AsString(), face["weight"].AsInt()};
    };
    title_ = readFace(list["title"]);
    body_ = readFace(list["body"]);
    ReadValue(dottedZero_, list["dottedZero"]);
    ReadValue(fallbacks_, list["fallbacks"]);
    ReadValue(fallbackByLanguage_, list["fallbackByLanguage"]);

    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting fits glyphs to the pixels of one size. Without it, and with unrounded positions, a
    // layout made at kShapingSize can be scaled to another size in proportion.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), false);
}

Fonts& Fonts::Get() {
    return *fonts;
}

GOwned<PangoLayout> Fonts::NewLayout() const {
    const std::string code(Localization::CurrentCode());
    // The context is shared by the layouts, so its language is set again before each new one.
    pango_context_set_language(context_.get(), pango_language_from_string(code.c_str()));
    return GOwned<PangoLayout>(pango_layout_new(context_.get()));
}

Owned<PangoFontDescription, pango_font_description_free> Fonts::Describe(Typeface typeface) const {
    const Face& face = typeface == Typeface::Title ? title_ : body_;
    std::string families = face.family;
    const auto preferred = fallbackByLanguage_.find(std::string(Localization::CurrentCode()));
    // Families are tried from left to right, so the one for the language goes before the general
    // fallbacks, as in "Face,Preferred,Fallback".
    if (preferred != fallbackByLanguage_.end()) families += "," + preferred->second;
    for (const std::string& fallback : fallbacks_) families += "," + fallback;

    Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(face.weight));
    // An absolute size is in device units, not points, so the resolution does not alter it.
    pango_font_description_set_absolute_size(description.get(), kShapingSize * PANGO_SCALE);
    return description;
}

int Fonts::IdOf(PangoFont* font) {
    const auto id = std::ranges::find(used_, font, &GOwned<PangoFont>::get) - used_.begin();
    // When the search fails, id equals the old size, which is the new font's index. The added
    // reference keeps the font alive, so its address cannot come to stand for another font.
    if (id == std::ssize(used_)) used_.emplace_back(static_cast<PangoFont*>(g_object_ref(font)));
    return static_cast<int>(id);
}

cairo_scaled_font_t* Fonts::ScaledFont(int id) const {
    // The font owns the result, so the caller must not destroy it. An unknown id throws.
    return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(used_.at(id).get()));
}

std::optional<unsigned> Fonts::PlainZero(int id) const {
    PangoFont* font = used_.at(id).get();
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
    const char* family = pango_font_description_get_family(description.get());
    if (!family || std::ranges::find(dottedZero_, family) == dottedZero_.end()) return std::nullopt;
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(pango_font_get_hb_font(font), 'O', &glyph) ? std::optional(glyph)
                                                                                : std::nullopt;
}
