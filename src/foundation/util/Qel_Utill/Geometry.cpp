/*
 * Computes distances to a segment, angles between directions and a running mean, without keeping
 * any state. The distance and projection functions all rest on ClosestPointOnLineSegment.
 */
#include "foundation/util/Qel_Utill.h"

Vec3 Qel_Utill::ClosestPointOnLineSegment(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd) {
    const Vec3 along = segmentEnd - segmentStart;
    const float squaredLength = glm::dot(along, along);
    // A segment of no length would lead to 0 / 0 below.
    if (squaredLength == 0) return segmentStart;
    // For a segment from (0, 0, 0) to (10, 0, 0) and the point (15, 3, 0), 150 / 100 is clamped to
    // 1, which gives the end point.
    return segmentStart + along * Clamp01(glm::dot(point - segmentStart, along) / squaredLength);
}

float Qel_Utill::DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(point, ClosestPointOnLineSegment(point, lineStart, lineEnd));
}

float Qel_Utill::DistancePointLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    return DistancePointLine(Vec3(point, 0), Vec3(lineStart, 0), Vec3(lineEnd, 0));
}

Vec3 Qel_Utill::ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return ClosestPointOnLineSegment(point, lineStart, lineEnd);
}

float Qel_Utill::GetAngle2Vector(Vec3 fwd, Vec3 targetDir) {
    const float lengths = glm::length(fwd) * glm::length(targetDir);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    const float angle =
        std::acos(std::clamp(glm::dot(fwd, targetDir) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
    // From +z, a target at +x gives 90 and one at -x gives 270.
    if (AngleDir(fwd, targetDir, {0, 1, 0}) >= 0) return angle;
    // A tiny turn to the negative side would round to 360, so it becomes 0.
    return 360 - angle > 359.9999f ? 0 : 360 - angle;
}

int Qel_Utill::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return static_cast<int>(glm::sign(glm::dot(glm::cross(fwd, targetDir), up)));
}

float Qel_Utill::MakeAcuteAngle(float fDeg) {
    // Takes off one turn at most: 270 becomes -90, but 900 only 540.
    if (fDeg > 180) return fDeg - 360;
    return fDeg < -180 ? fDeg + 360 : fDeg;
}

float Qel_Utill::cumulativeAverage(float prevAvg, float newNumber, int count) {
    // `count` includes the new number: a mean of 4 over two numbers, then 10 as the third, gives 4
    // + 6 / 3 = 6.
    return Lerp(prevAvg, newNumber, 1 / static_cast<float>(count));
}
