#pragma once

#include "engine/graphics/Sprite.h"

/// White pictures of single glyphs, painted on demand onto a page that all labels share. When the page is
/// full a fresh one takes over, so a picture is asked for anew in every frame.
namespace GlyphAtlas {

/// Of a few fixed font sizes, the one to paint at for a text that is `screenPixels` large. As there are few,
/// a text that grows or shrinks reuses its pictures.
int SizeFor(float screenPixels);

/// The glyph at that font size, made fatter all round by `outline` times the size. Its pivot is its origin.
/// It is empty for a glyph without ink.
const Sprite& Picture(int font, unsigned glyph, int size, float outline);

}  // namespace GlyphAtlas
