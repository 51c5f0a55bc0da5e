#include "engine/window/SoftwareBatch.h"

#include <algorithm>

namespace {

using ScreenVertex = DrawList::ScreenVertex;
using Triangle = std::array<int, 3>;

/// In pixels. On a larger triangle the renderer's sums overflow, and it reads outside the texture.
constexpr float kLongestEdge = 400;
/// A shape whose corners lie further apart than this is a mistake, and is left out.
constexpr float kLongestEdgeToSplit = 100'000;

/// The renderer knows only straight alpha, so what should be added is blended instead. And it rounds a
/// rectangle's corner and size each by itself, which leaves seams unless both are whole already.
ScreenVertex Adapted(ScreenVertex vertex) {
    Rgba& color = vertex.color;
    color.a = std::max({color.r, color.g, color.b, color.a});
    return {glm::round(vertex.position), vertex.uv, color.Unpremultiplied()};
}

ScreenVertex Midway(const ScreenVertex& from, const ScreenVertex& to) {
    const auto mean = [&](uint8_t Rgba::*channel) {
        return uint8_t((from.color.*channel + to.color.*channel) / 2);
    };
    return {glm::round((from.position + to.position) / 2.0f),
            (from.uv + to.uv) / 2.0f,
            {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)}};
}

/// Halves the triangle across its longest edge until the pieces are small enough.
void AddInPieces(DrawList::Batch& batch, Triangle corners) {
    const auto edgeAfter = [&](int corner) {
        return glm::distance(batch.vertices[corners[corner]].position,
                             batch.vertices[corners[(corner + 1) % 3]].position);
    };
    const int longest = std::ranges::max({0, 1, 2}, {}, edgeAfter);
    if (!(edgeAfter(longest) < kLongestEdgeToSplit)) return;
    if (edgeAfter(longest) <= kLongestEdge) {
        batch.indices.insert(batch.indices.end(), corners.begin(), corners.end());
        return;
    }
    std::ranges::rotate(corners, corners.begin() + longest);
    const int middle = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back(Midway(batch.vertices[corners[0]], batch.vertices[corners[1]]));
    AddInPieces(batch, {corners[0], middle, corners[2]});
    AddInPieces(batch, {middle, corners[1], corners[2]});
}

}  // namespace

DrawList::Batch ForSoftwareRenderer(const DrawList::Batch& batch) {
    DrawList::Batch adapted;
    adapted.page = batch.page;
    for (const ScreenVertex& vertex : batch.vertices) adapted.vertices.push_back(Adapted(vertex));
    for (size_t i = 0; i < batch.indices.size(); i += 3)
        AddInPieces(adapted, {batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]});
    return adapted;
}
