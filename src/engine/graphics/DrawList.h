#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/CameraView.h"
#include "engine/graphics/Pixmap.h"
#include "engine/graphics/Sprite.h"

enum class Blend { Normal, Additive };

/// A corner of a triangle. `uv` runs from (0, 0) at its sprite's lower left to (1, 1) at the upper right.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0.5f};
    Color color{};
};

inline constexpr Rect kWholeSprite{0, 0, 1, 1};

/// The textured triangles of one frame. Graphics add them back to front, in world units; the list drops what
/// is out of sight, cuts them to their mask, and gathers them into as few batches as it can. An empty sprite
/// draws a plain colour.
class DrawList {
public:
    /// Set for each graphic before it draws.
    struct Pen {
        Blend blend = Blend::Normal;
        /// Of the opacity groups above the graphic. The graphic's own colour is for it to pass on.
        float opacity = 1;
        std::optional<Rect> clip{};
        /// The graphic's Graphic::UnitsPerPixel.
        float unitsPerPixel = 1;
    };

    /// In pixels of the view from its top left, on the page, and premultiplied.
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        Rgba color;
    };
    /// Triangles that one call draws.
    struct Batch {
        std::shared_ptr<Page> page;
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
        /// In the world: the bounds of each shape.
        std::vector<Rect> shapes;
    };

    Pen pen;

    /// Empties the list for a new frame.
    void Begin(const CameraView& view, Vec2 screenSize);

    /// The sprite at its own size, around its pivot. `artToWorld` maps art pixels.
    void AddSprite(const Sprite& sprite, const Affine& artToWorld, Color color);
    /// A part of the sprite, stretched over `rect`.
    void AddRect(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color,
                 const Rect& uv = kWholeSprite);
    /// A convex shape, its corners in order around it.
    void AddPolygon(const Sprite& sprite, std::span<const Vertex> corners);
    void AddQuad(const Sprite& sprite, const std::array<Vertex, 4>& corners) { AddPolygon(sprite, corners); }

    /// Whether any of a rectangle of the world can be seen through the pen's clip.
    bool IsInSight(const Rect& worldRect) const;
    /// Screen pixels in a world unit.
    float Density() const { return worldToScreen_.xAxis.x; }

    std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }

private:
    void Append(const Sprite::Cut& cut, std::span<const Vertex> corners, const Rect& bounds);
    Batch& BatchFor(const std::shared_ptr<Page>& page, const Rect& bounds);

    Rect visible_;
    Affine worldToScreen_;
    Sprite::Cut plain_;
    /// Those beyond the count keep their memory for later frames.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
};

/// Keeps the part of a convex shape that lies on the side of `point` to which `normal` points.
void CutPolygon(std::vector<Vertex>& corners, Vec2 point, Vec2 normal);
void CutPolygon(std::vector<Vertex>& corners, const Rect& keep);
/// The corners of a rectangle that shows the part `uv` of a sprite.
std::array<Vertex, 4> QuadOf(const Rect& rect, const Rect& uv, Color color);
