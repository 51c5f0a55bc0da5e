/*
 * Works out the path of a shot by moving the ball in short steps until it meets a wall or a
 * bubble. trajectory builds the path from segments: step repeats Advance, which handles the walls,
 * and Enter, which looks up the cell under the ball, and Segment records where that ended. Side
 * walls and the screen's top reflect the ball, while a bubble, the board's ceiling or the screen's
 * bottom ends the path. The scrolled height, the last free cell and the crossed empty blockers are
 * members that trajectory resets at its start, so they describe the latest path only.
 */
#include "play/aim/BubCollision.h"

#include "backend/records/UserInfoMgr.h"
#include "board/RunningLevel.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "foundation/log/Qel.h"
#include "play/field/Bounds.h"

namespace Corvalis {

namespace {

/// The steps in one ball radius. They are short enough that no cell is jumped.
constexpr float kStepsPerRadius = 2.1f;
constexpr int kMaxStepsPerSegment = 2000;
constexpr int kDrawnBounces = 3;

bool IsSide(Wall wall) {
    return wall == Wall::Left || wall == Wall::Right;
}

}  // namespace

// The limits are for the ball's centre, hence the radius taken off each side: a left edge at -3
// and a radius of 0.25 give -2.75.
BubCollision::Limits BubCollision::Init(float radius) {
    return {.limitLeft = TopScreenBound::Inst->LeftEdge() + radius,
            .limitRight = TopScreenBound::Inst->RightEdge() - radius,
            .limitTop = TopBound::Inst->GetCeilingPos() - radius,
            .limitTopEdge = TopScreenBound::Inst->GetCeilingPos() - radius,
            .limitBottomEdge = BottomScreenBound::Inst->GetBottomPos() + radius,
            .ballRad = radius};
}

AimInfo BubCollision::trajectory(Vec2 start, Vec2 direction) {
    // The absolute value turns a downward aim upwards: (1, -1) leaves at 45 degrees, just as (1,
    // 1) does.
    const float angle = std::atan2(std::abs(direction.y), direction.x);
    Vec2 stride = Vec2{std::cos(angle), std::sin(angle)} * (BallRad() / kStepsPerRadius);
    // The board stands still while a path is worked out.
    scrolledHeight_ = LevelUtils::ScrolledHeight();
    // The start cell is the first landing cell, in case the very first step already meets a
    // bubble.
    lastFreeCell_ = LevelUtils::CalculateRawCol(scrolledHeight_, RunningLevel::layoutInfo, start);
    crossedEmpties_.clear();
    dbgStepCount = 0;

    AimInfo aim;
    StepInfo& origin = aim.trajectoryInfo.emplace_back();
    origin.drawPosition = origin.position = start;
    Vec2 position = start;
    // Both ends count, so a maxBounces of 3 allows four segments, or five entries with the origin.
    // Each segment carries the launch angle, not the reflected one, and those from the fourth on
    // are marked nonDraw.
    for (int bounces = 0; bounces <= maxBounces; ++bounces) {
        std::optional<StepInfo> segment = step(position, stride);
        if (!segment) break;
        segment->angle = angle;
        segment->nonDraw = bounces >= kDrawnBounces;
        aim.trajectoryInfo.push_back(*segment);

        const Wall wall = segment->collideWorldBounds;
        if (segment->bubbleCollision || (!IsSide(wall) && wall != Wall::ScreenTop)) break;
        stride *= IsSide(wall) ? Vec2{-1, 1} : Vec2{1, -1};
        if (bounces == kBounceLimit) Qel::LogError("while limit");
    }
    return aim;
}

// position is moved along and left at the segment's end, where the next call begins. When the step
// limit runs out there is no segment, and trajectory keeps those it already has.
std::optional<StepInfo> BubCollision::step(Vec2& position, Vec2 stride) {
    const Vec2 from = position;
    for (int i = 0; i < kMaxStepsPerSegment; ++i) {
        ++dbgStepCount;
        const Wall wall = Advance(position, stride);
        Bubble* hit = Enter(position);
        if (hit || wall != Wall::None) return Segment(from, position, wall, hit);
    }
    Qel::LogError("Collision.Trajectory.step stepIteration > safeLimit");
    return std::nullopt;
}

Wall BubCollision::Advance(Vec2& position, Vec2 stride) const {
    position += stride;
    Wall wall = Wall::None;
    // Only the wall that the ball is moving towards counts. This also means that stride.x is not
    // zero in the division below.
    if (stride.x < 0 && position.x <= LimitLeft()) wall = Wall::Left;
    if (stride.x > 0 && position.x >= LimitRight()) wall = Wall::Right;
    if (wall != Wall::None) {
        // Back along the path to the very point of the bounce, so that the line turns smoothly with the aim.
        const float side = wall == Wall::Left ? LimitLeft() : LimitRight();
        // With the limit at 3, a stride of (0.4, 0.2) and x at 3.1, a quarter of the stride is
        // taken back: x returns to 3 and y drops by 0.05.
        position -= stride * ((position.x - side) / stride.x);
    }

    const auto stopAt = [&](float limit, Wall edge) {
        position.y = limit;
        if (!IsSide(wall)) wall = edge;
    };
    // In a corner the side wall is the one reported, though y is still held at the limit. The
    // screen's top is compared with the y already held at the ceiling, so it takes over only when
    // it is no higher than the ceiling.
    if (position.y >= limits_.limitTop) stopAt(limits_.limitTop, Wall::Top);
    if (boundTop && position.y >= LimitTopEdge()) stopAt(LimitTopEdge(), Wall::ScreenTop);
    if (position.y <= limits_.limitBottomEdge) stopAt(limits_.limitBottomEdge, Wall::ScreenBottom);
    return wall;
}

// The ball is tested as a point: it hits when its centre enters an occupied cell. A tenant that is
// not live is passed, but its cell does not become the landing cell. An Empty blocker is noted
// once, however many steps fall inside it, and its cell counts as free.
Bubble* BubCollision::Enter(Vec2 position) {
    const Cell cell = LevelUtils::CalculateRawCol(scrolledHeight_, RunningLevel::layoutInfo, position);
    Bubble* tenant = collBubble ? level_.GetTile(cell) : nullptr;
    if (tenant) {
        const auto* blocker = dynamic_cast<const BlockerBubble*>(tenant);
        if (!blocker || blocker->Type != BlockerBubbleType::Empty) return tenant->IsLive() ? tenant : nullptr;
        if (!Holds(crossedEmpties_, tenant)) crossedEmpties_.emplace_back(tenant);
    }
    lastFreeCell_ = cell;
    return nullptr;
}

StepInfo BubCollision::Segment(Vec2 from, Vec2 to, Wall wall, Bubble* hit) const {
    StepInfo segment;
    segment.drawPosition = segment.position = to;
    if (IsSide(wall)) segment.drawPosition.x = wall == Wall::Left ? LeftTopEdge() : RightEdge();
    // The shot comes to rest in the middle of the last free cell, not where it touched. Distance
    // and duration are still measured to the point of contact.
    if (hit || wall == Wall::Top) {
        segment.position = LevelUtils::CalculatePosition(scrolledHeight_, RunningLevel::layoutInfo,
                                                         lastFreeCell_.row, lastFreeCell_.column);
    }
    segment.distToCollision = glm::distance(from, to);
    segment.duration = segment.distToCollision / UserInfoMgr::SrvInfo().gameConfig.BubbleShootSpeed;
    segment.collideWorldBounds = wall;
    segment.bubbleCollision = hit;
    return segment;
}

}  // namespace Corvalis
