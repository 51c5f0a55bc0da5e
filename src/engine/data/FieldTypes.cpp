/*
 * Reads field types from JSON, finds the objects that templates refer to by name, and formats
 * numbers. Wrong values end in a DataError through the Data readers or Fail.
 */
#include <fmt/format.h>

#include "engine/data/Description.h"

void ReadValue(bool& value, const Data& data) {
    value = data.AsBool();
}

void ReadValue(std::string& value, const Data& data) {
    value = data.AsString();
}

void ReadValue(Vec2& value, const Data& data) {
    // A Vec2 may be written as a single number or as a list of exactly two.
    if (data.IsNumber()) {
        value = Vec2{data.AsFloat()};
        return;
    }
    const auto numbers = data.As<std::array<float, 2>>();
    value = {numbers[0], numbers[1]};
}

void ReadValue(Rect& value, const Data& data) {
    const auto numbers = data.As<std::array<float, 4>>();
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(Color& value, const Data& data) {
    const auto color = Color::Parse(data.AsString());
    if (!color) data.Fail("expected a colour, as \"#rrggbb\" or \"#rrggbbaa\"");
    value = *color;
}

SceneObject* detail::FindNearest(const Data& data, std::string_view path,
                                 bool (*accepts)(const SceneObject&)) {
    // "." means the scope object itself, and the search goes no further.
    if (path == ".") return data.Scope() && accepts(*data.Scope()) ? data.Scope() : nullptr;
    for (SceneObject* around = data.Scope(); around; around = around->Parent()) {
        // What Find gives from an object comes before the object's own name, then the parent gets
        // its turn. A match that `accepts` refuses does not stop the search.
        if (SceneObject* found = around->Find(path); found && accepts(*found)) return found;
        if (around->Name() == path && accepts(*around)) return around;
    }
    return nullptr;
}

void detail::FailReference(const Data& data, const std::type_info& wanted) {
    data.Fail(fmt::format("there is no {} called \"{}\"", TypeName(wanted), data.AsString()));
}

std::string detail::ShowNumber(double number) {
    // Ten significant digits without trailing zeros: 1234567 stays whole and 2.0 shows as "2".
    return fmt::format("{:.10g}", number);
}
