/*
 * Works out what a blast hits, from the turn model's record, a row of the grid or a strip around a
 * ray. Aimed gets its record from the running level, so it throws when there is none.
 */
#include "board/boosters/Blast.h"

#include <algorithm>

#include "board/RunningLevel.h"
#include "board/covers/IceCover.h"
#include "board/grid/Level.h"
#include "foundation/util/Qel_Utill.h"

namespace Corvalis::Blast {

namespace {

/// Longer than any board.
constexpr float kRayLength = 1000;

}  // namespace

BubbleList Aimed(const Level& level, Cell booster) {
    const RunningLevel::Aim aim = Rules().PlayAim(booster);
    for (const TurnEvent& event : aim.noted) {
        Bubble* bubble = level.GetTile(event.cell);
        if (!bubble || !bubble->cover) continue;
        if (event.what == TurnEvent::What::Peeled) {
            bubble->RemoveCover(false);
        } else if (auto* ice = bubble->GetCover<IceCover>(); ice && event.what == TurnEvent::What::Changed) {
            // It melts once the turn has settled.
            ice->reserveRemove = true;
        }
    }
    BubbleList hit;
    for (const Cell cell : aim.targets) {
        // Cells with no bubble are skipped; a cell aimed at twice is listed twice.
        if (Bubble* bubble = level.GetTile(cell)) hit.emplace_back(bubble);
    }
    return hit;
}

BubbleList Row(const Level& level, int row) {
    if (row < 0 || row >= level.Rows) return {};
    // A copy, so that dropping the gaps leaves the grid as it is.
    BubbleList bubbles = level.Tiles[row];
    std::erase(bubbles, nullptr);
    return bubbles;
}

bool Reaches(const Ray& ray, Vec2 point) {
    const Vec2 end = ray.start + Normalized(ray.direction) * kRayLength;
    // Half the strip's width, in the units of TileWidth; a point exactly at this distance is not
    // reached.
    const float reach = RunningLevel::layoutInfo.TileWidth * kColumnPitch * ray.reach;
    return Qel_Utill::DistancePointLine(point, ray.start, end) < reach;
}

}  // namespace Corvalis::Blast
