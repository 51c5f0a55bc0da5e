/*
 * Packs sprites page by page: each round fills a page with what fits, narrows it if that saves
 * memory, copies the pixels in and hands the rest to the next round. A rectangle carries its
 * sprite's index as its id throughout, which puts placements back in sprite order. Each round must
 * place at least one sprite for the loop to end, so none may exceed `kLargestSprite` on a side.
 */
#include "baker/sprites/Packer.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace baker {
namespace {

constexpr int kWidthStep = 32;

struct Layout {
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
    int width = 0;
    int height = 0;
};

Layout LayOut(std::vector<stbrp_rect> rects, int pageWidth) {
    stbrp_context context;
    // One node for each pixel of width lets stb_rect_pack place without rounding widths up. The
    // context points into this vector, so it must outlive the packing.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_init_target(&context, pageWidth, kPageSide, nodes.data(), nodes.size());
    stbrp_pack_rects(&context, rects.data(), rects.size());

    Layout layout;
    for (const auto& rect : rects) {
        (rect.was_packed ? layout.placed : layout.leftOver).push_back(rect);
        if (!rect.was_packed) continue;
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

/// Fills a page, then looks for the width at which the same sprites take the least memory.
Layout LayOutPage(const std::vector<stbrp_rect>& rects) {
    Layout best = LayOut(rects, kPageSide);
    for (int width = kWidthStep; width < kPageSide; width += kWidthStep) {
        Layout narrower = LayOut(best.placed, width);
        // A narrower page counts only if it loses no sprite: 1024x580 beats 2048x300, with 593920
        // pixels against 614400. Its own left-over list is then empty and takes over the one from
        // the full-width layout.
        if (narrower.leftOver.empty() && narrower.width * narrower.height < best.width * best.height) {
            narrower.leftOver = std::move(best.leftOver);
            best = std::move(narrower);
        }
    }
    return best;
}

void CopyExtruded(const Bitmap& from, Bitmap& page, const Placement& at) {
    for (int y = -kExtrusion; y < from.height + kExtrusion; ++y) {
        for (int x = -kExtrusion; x < from.width + kExtrusion; ++x) {
            // Clamping repeats the nearest edge pixel: in a sprite 10 wide, columns -2 and -1 read
            // column 0, and columns 10 and 11 read column 9.
            page.At(at.x + x, at.y + y) =
                from.At(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1));
        }
    }
}

}  // namespace

Packing Pack(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> waiting(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        waiting[i].id = i;
        waiting[i].w = sprites[i].bitmap.width + 2 * kExtrusion;
        waiting[i].h = sprites[i].bitmap.height + 2 * kExtrusion;
    }

    Packing packing{.pages = {}, .placements = std::vector<Placement>(sprites.size())};
    while (!waiting.empty()) {
        Layout layout = LayOutPage(waiting);
        const int pageIndex = packing.pages.size();
        Bitmap& page = packing.pages.emplace_back(layout.width, layout.height);
        for (const auto& rect : layout.placed) {
            // The rectangle includes the extrusion, while the placement names the sprite's own
            // first pixel.
            packing.placements[rect.id] = {pageIndex, rect.x + kExtrusion, rect.y + kExtrusion};
            CopyExtruded(sprites[rect.id].bitmap, page, packing.placements[rect.id]);
        }
        waiting = std::move(layout.leftOver);
    }
    return packing;
}

}  // namespace baker
