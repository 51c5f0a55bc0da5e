#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawOrder.h"

/// The corners that drawing the scene gives, in pixels of the view from its top left.
inline std::vector<Vec2> DrawnCorners() {
    DrawList list;
    DrawOrder::DrawScene(list);
    std::vector<Vec2> corners;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const DrawList::ScreenVertex& vertex : batch.vertices) corners.push_back(vertex.position);
    }
    return corners;
}
