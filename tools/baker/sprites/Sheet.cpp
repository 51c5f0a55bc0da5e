/*
 * Renders the sprites of one SVG sheet, or of a folder of them, into bitmaps. Each sheet is read
 * once; for each of its frames a document is composed from the sheet's root and body, with the
 * view cut to that frame, and drawn by librsvg. Names must be unique across all sheets. Errors
 * gain context on their way up, first the sprite's name and then the sheet's path.
 */
#include "baker/sprites/Sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "baker/sprites/Packer.h"
#include "baker/sprites/SvgSource.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

// An absent attribute gives the fallback, but one that is present must hold exactly N numbers
// parted by white space. For two numbers "0.5 1" is read, while "0.5", "0.5,1" and "0.5 1 2"
// throw.
template <size_t N>
std::array<double, N> Numbers(const Attributes& attributes, const std::string& name,
                              std::array<double, N> numbers) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return numbers;
    std::istringstream text(found->second);
    for (double& number : numbers) text >> number;
    if (std::string rest; text.fail() || text >> rest) {
        throw std::runtime_error(fmt::format("{} must be {} number(s), not \"{}\"", name, N, found->second));
    }
    return numbers;
}

double Number(const Attributes& attributes, const std::string& name, double fallback) {
    return Numbers<1>(attributes, name, {fallback})[0];
}

/// librsvg gives every translucent group a surface as large as the document, so the document is cut down to
/// the one sprite.
void Draw(const SvgSource& source, const Attributes& frame, Sprite& sprite) {
    Attributes root = source.root;
    // The view is in the sheet's units and the width and height below are in pixels, so their
    // ratio does the scaling.
    root["viewBox"] = fmt::format("{} {} {} {}", Number(frame, "x", 0), Number(frame, "y", 0), sprite.size[0],
                                  sprite.size[1]);
    root["width"] = std::to_string(sprite.bitmap.width);
    root["height"] = std::to_string(sprite.bitmap.height);
    // Rounding up to whole pixels can change the proportions slightly, as when 10.5x20 becomes
    // 11x20. The picture is stretched to fill the bitmap rather than fitted inside it with a
    // margin.
    root["preserveAspectRatio"] = "none";
    const std::string document = StartTag("svg", root) + source.body + "</svg>";

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const Canvas canvas(sprite.bitmap);
    const RsvgRectangle viewport{0, 0, double(sprite.bitmap.width), double(sprite.bitmap.height)};
    // Draws only the element with this id, at its place in the whole document, which the view has
    // moved to the bitmap's corner.
    if (!handle || !rsvg_handle_render_layer(handle.get(), canvas.Context(), ("#" + sprite.name).c_str(),
                                             &viewport, &error)) {
        // The exception copies the message before `error` is freed on the way out.
        throw std::runtime_error(error->message);
    }
}

int Pixels(double units, double scale) {
    const double pixels = std::ceil(units * scale);
    // The units are tested on their own because a negative size times a negative scale would give
    // a positive count. The upper limit is the largest sprite that fits a page with its extrusion.
    if (units <= 0 || pixels < 1 || pixels > kLargestSprite) {
        throw std::runtime_error(
            fmt::format("width and height times data-scale must be 1 to {} pixels", kLargestSprite));
    }
    return int(pixels);
}

Sprite RenderSprite(const SvgSource& source, const Attributes& frame) {
    // Checked outside the `try`, since the handler below needs the id for its message.
    if (!frame.contains("id")) throw std::runtime_error("a top-level <svg> has no id");
    try {
        // A missing width or height becomes 0, which `Pixels` rejects, so both are required.
        const double width = Number(frame, "width", 0);
        const double height = Number(frame, "height", 0);
        // A sprite's own scale wins over the sheet's, and without either it is 1.
        const double scale = Number(frame, "data-scale", Number(source.root, "data-scale", 1));
        Sprite sprite{.name = frame.at("id"),
                      .size = {width, height},
                      .pivot = Numbers<2>(frame, "data-pivot", {0.5, 0.5}),
                      .border = Numbers<4>(frame, "data-border", {}),
                      .bitmap = Bitmap(Pixels(width, scale), Pixels(height, scale))};
        const auto [left, top, right, bottom] = sprite.border;
        if (left + right > width || top + bottom > height) {
            throw std::runtime_error("data-border is larger than the sprite");
        }
        Draw(source, frame, sprite);
        return sprite;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("sprite \"{}\": {}", frame.at("id"), error.what()));
    }
}

// A path that is not a folder is taken as a sheet whatever its extension. The set sorts the
// sheets, as a directory is listed in no particular order, and so keeps the order of sprites
// stable.
std::set<fs::path> SheetsAt(const fs::path& sheetOrFolder) {
    if (!fs::is_directory(sheetOrFolder)) return {sheetOrFolder};
    std::set<fs::path> sheets;
    for (const auto& entry : fs::directory_iterator(sheetOrFolder)) {
        if (entry.path().extension() == ".svg") sheets.insert(entry.path());
    }
    return sheets;
}

}  // namespace

std::vector<Sprite> RenderSprites(const fs::path& sheetOrFolder) {
    std::vector<Sprite> sprites;
    std::map<std::string, fs::path> sheetOfName;
    for (const auto& sheet : SheetsAt(sheetOrFolder)) {
        try {
            const SvgSource source = ReadSvgSource(sheet);
            if (source.sprites.empty()) throw std::runtime_error("the sheet holds no top-level <svg> sprite");
            for (const auto& frame : source.sprites) {
                // The reference holds only until the next sprite is added, which may move the
                // vector's contents.
                const Sprite& sprite = sprites.emplace_back(RenderSprite(source, frame));
                // A failed `emplace` returns the entry already there, so the message can name the
                // sheet that used the name first.
                if (const auto [first, isNew] = sheetOfName.emplace(sprite.name, sheet); !isNew) {
                    throw std::runtime_error(
                        fmt::format("sprite \"{}\" is already in {}", sprite.name, first->second.string()));
                }
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", sheet.string(), error.what()));
        }
    }
    return sprites;
}

}  // namespace baker
