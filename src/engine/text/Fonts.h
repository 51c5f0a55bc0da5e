#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/core/Owned.h"
#include "engine/text/TextStyle.h"

template <class T>
using GOwned = Owned<T, g_object_unref>;

/// The faces that `Fonts.json` lists. Only the source files of this folder include this.
class Fonts {
public:
    /// Every text is shaped at this size, without hinting, and then scaled; so few fonts are ever loaded.
    static constexpr float kShapingSize = 64;

    Fonts();
    static Fonts& Get();

    /// An empty layout for the current language.
    GOwned<PangoLayout> NewLayout() const;
    /// The face, followed by the fallbacks for the current language.
    Owned<PangoFontDescription, pango_font_description_free> Describe(Typeface typeface) const;

    /// A small number that stands for the font from now on.
    int IdOf(PangoFont* font);
    cairo_scaled_font_t* ScaledFont(int id) const;
    /// A zero with a dot in it reads as an eight in a small score. For such a font, gives the glyph of its O.
    std::optional<unsigned> PlainZero(int id) const;

private:
    struct Face {
        std::string family;
        int weight = 0;
    };

    Face title_, body_;
    std::vector<std::string> dottedZero_;
    std::vector<std::string> fallbacks_;
    /// The same characters are drawn differently from one East Asian language to the next.
    std::map<std::string, std::string> fallbackByLanguage_;
    GOwned<PangoContext> context_;
    std::vector<GOwned<PangoFont>> used_;
};
