/*
 * Turns the placement keys of a template's object into a Placement, leaving the defaults where a
 * key is absent or null. ReadBlueprint calls ReadPlacement for the values and IsPlacementKey to
 * pass over the same keys in its own loop, so both must know the same set.
 */
#include "engine/data/PlacementReader.h"

#include <algorithm>
#include <array>

#include "engine/data/Description.h"

namespace {

using Sides = std::array<float, 4>;

// A key that ReadPlacement reads but this list lacks would be taken for a component's name by
// ReadBlueprint.
constexpr std::array<std::string_view, 7> kKeys{"position", "rotation", "scale",  "size",
                                                "anchor",   "pivot",    "margins"};

struct NamedAnchor {
    std::string_view name;
    // In the order min x, min y, max x, max y, with y = 1 at the top.
    Sides minAndMax;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"fill", {0, 0, 1, 1}},
    {"fill-x", {0, 0.5f, 1, 0.5f}},       {"fill-y", {0.5f, 0, 0.5f, 1}},
    {"fill-top", {0, 1, 1, 1}},           {"fill-bottom", {0, 0, 1, 0}},
    {"fill-left", {0, 0, 0, 1}},          {"fill-right", {1, 0, 1, 1}},
};

Sides ReadAnchors(const Data& data) {
    // Anything but a name is read as four numbers in the order of minAndMax.
    if (!data.IsString()) return data.As<Sides>();
    const auto* found = std::ranges::find(kAnchors, std::string_view(data.AsString()), &NamedAnchor::name);
    if (found == std::end(kAnchors)) data.Fail("there is no such anchor");
    return found->minAndMax;
}

// Treats null as absent. As() would turn a null into an empty value and so overwrite the default.
std::optional<Data> Given(const Data& node, std::string_view key) {
    const auto value = node.Find(key);
    return value && !value->IsNull() ? value : std::nullopt;
}

}  // namespace

bool IsPlacementKey(std::string_view key) {
    return std::ranges::find(kKeys, key) != kKeys.end();
}

Placement ReadPlacement(const Data& node) {
    Placement placement;
    if (const auto position = Given(node, "position")) placement.position = position->As<Vec2>();
    if (const auto rotation = Given(node, "rotation")) placement.rotation = rotation->AsFloat();
    if (const auto scale = Given(node, "scale")) placement.scale = scale->As<Vec2>();
    if (const auto size = Given(node, "size")) placement.size = size->As<Vec2>();
    if (const auto pivot = Given(node, "pivot")) placement.pivot = pivot->As<Vec2>();
    if (const auto anchor = Given(node, "anchor")) {
        const Sides anchors = ReadAnchors(*anchor);
        placement.anchorMin = {anchors[0], anchors[1]};
        placement.anchorMax = {anchors[2], anchors[3]};
    }
    // Comes last because it needs the pivot, and it replaces any "position" and "size". Margins of
    // 10, 20, 30, 40 with a pivot of 0.5, 0.5 give the size -40, -60 and the position (10, 40) +
    // (-20, -30) = (-10, 10).
    if (const auto margins = Given(node, "margins")) {
        const auto [left, top, right, bottom] = margins->As<Sides>();
        placement.size = {-left - right, -top - bottom};
        placement.position = Vec2{left, bottom} + placement.size * placement.pivot;
    }
    return placement;
}
