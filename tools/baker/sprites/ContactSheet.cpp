/*
 * Draws sprites in rows on one PNG of fixed width, each below two lines of text that give its name
 * and size. All cells are arranged before anything is drawn, because the image's height follows
 * from the lowest one. Cells point into the vector of sprites, which must not grow or go away
 * until the drawing is done.
 */
#include "baker/sprites/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "baker/sprites/Sheet.h"

namespace baker {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 14;
constexpr int kLineHeight = 15;
constexpr double kLetterWidth = 7.9;
constexpr double kLongestSide = 560;

struct Cell {
    Sprite* sprite;
    double x, y, width, height;
};

/// Rows from the left, with large sprites shrunk.
std::vector<Cell> Arrange(std::vector<Sprite>& sprites) {
    std::vector<Cell> cells;
    double x = kGap, y = kGap, rowHeight = 0;
    for (Sprite& sprite : sprites) {
        // A 1120x280 sprite gets a zoom of 0.5 and is shown at 560x140; small sprites are never
        // enlarged.
        const double zoom = std::min(1.0, kLongestSide / std::max(sprite.size[0], sprite.size[1]));
        const double width = sprite.size[0] * zoom, height = sprite.size[1] * zoom;
        // The name may be wider than the picture. Seven letters is the least, which leaves a short
        // name room for a size such as 128x128.
        const double room = std::max(width, kLetterWidth * std::max<size_t>(sprite.name.size(), 7)) + kGap;
        if (x + room > kWidth) {
            x = kGap;
            y += rowHeight + 2 * kLineHeight + kGap;
            rowHeight = 0;
        }
        cells.push_back({&sprite, x, y, width, height});
        // Dropping the fraction keeps every x a whole number.
        x += int(room);
        rowHeight = std::max(rowHeight, height);
    }
    return cells;
}

void DrawPicture(cairo_t* context, const Cell& cell) {
    Bitmap& bitmap = cell.sprite->bitmap;
    const Canvas picture(bitmap);
    const double top = cell.y + 2 * kLineHeight;
    // A faint backing shows how far the sprite reaches, transparent parts included.
    cairo_set_source_rgba(context, 0, 0, 0, 0.1);
    cairo_rectangle(context, cell.x, top, cell.width, cell.height);
    cairo_fill(context);
    cairo_save(context);
    cairo_translate(context, cell.x, top);
    // Bitmaps are in pixels and cells in sheet units: 200 pixels for a width of 100 are scaled by
    // 0.5. Moving before scaling keeps the offset unscaled, and the restore below keeps both away
    // from the label.
    cairo_scale(context, cell.width / bitmap.width, cell.height / bitmap.height);
    cairo_set_source_surface(context, picture.Surface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

void DrawLabel(cairo_t* context, const Cell& cell) {
    const Sprite& sprite = *cell.sprite;
    // A border other than all zeros is marked with "#" after the size.
    const bool sliced = sprite.border != decltype(sprite.border){};
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, cell.x, cell.y + kLineHeight - 4);
    cairo_show_text(context, sprite.name.c_str());
    cairo_set_source_rgba(context, 1, 1, 1, 0.6);
    cairo_move_to(context, cell.x, cell.y + 2 * kLineHeight - 4);
    cairo_show_text(context,
                    fmt::format("{}x{}{}", sprite.size[0], sprite.size[1], sliced ? "#" : "").c_str());
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& sheetOrFolder, const std::filesystem::path& png) {
    std::vector<Sprite> sprites = RenderSprites(sheetOrFolder);
    const std::vector<Cell> cells = Arrange(sprites);
    double bottom = 0;
    for (const Cell& cell : cells) bottom = std::max(bottom, cell.y + cell.height);

    // `bottom` leaves out the label lines above the pictures: one sprite 100 high ends at 14 + 100
    // = 114, and the image is 114 + 30 + 14 = 158 high.
    Bitmap bitmap(kWidth, int(bottom) + 2 * kLineHeight + kGap);
    const Canvas canvas(bitmap);
    cairo_t* context = canvas.Context();
    cairo_set_source_rgb(context, 0.33, 0.35, 0.45);
    cairo_paint(context);
    cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 13);
    for (const Cell& cell : cells) {
        DrawPicture(context, cell);
        DrawLabel(context, cell);
    }
    if (cairo_surface_write_to_png(canvas.Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", png.string()));
    }
}

}  // namespace baker
