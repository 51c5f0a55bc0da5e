#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/core/EnumNames.h"
#include "engine/core/TypeName.h"
#include "engine/data/Clone.h"
#include "engine/data/Description.h"
#include "engine/scene/Component.h"

// The types that a field can have, and how a file writes them:
//
//   bool, numbers, std::string    as in JSON
//   Vec2                          [x, y], or one number for both
//   Rect                          [x, y, width, height]
//   Color                         "#rrggbb" or "#rrggbbaa"
//   enum class                    a member's name, or its number
//   Ref<SceneObject>, Ref<T>      the name or path of the nearest such object of the template; "." is this
//   one vector, array, optional, and map from string, of any of these a record with `void
//   Describe(Description&)`                        an object a class with `void Read(const Data&)`, as
//   Template and Event are   as it likes

void ReadValue(bool& value, const Data& data);
void ReadValue(std::string& value, const Data& data);
void ReadValue(Vec2& value, const Data& data);
void ReadValue(Rect& value, const Data& data);
void ReadValue(Color& value, const Data& data);

namespace detail {

template <class T>
concept Record = requires(T& value, Description& description) { value.Describe(description); };
template <class T>
concept SelfReading = requires(T& value, const Data& data) { value.Read(data); };

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Parameters>
inline constexpr bool kIs<Family<Parameters...>, Family> = true;

/// The nearest object that `path` names and `accepts` takes, looking outward from the data's scope.
SceneObject* FindNearest(const Data& data, std::string_view path, bool (*accepts)(const SceneObject&));
[[noreturn]] void FailReference(const Data& data, const std::type_info& wanted);
std::string ShowNumber(double number);

template <class T>
void ReadReference(Ref<T>& reference, const Data& data) {
    if constexpr (std::same_as<T, SceneObject>) {
        reference = FindNearest(data, data.AsString(), [](const SceneObject&) { return true; });
    } else {
        const auto hasOne = [](const SceneObject& object) { return object.GetComponent<T>() != nullptr; };
        SceneObject* object = FindNearest(data, data.AsString(), hasOne);
        reference = object ? object->GetComponent<T>() : nullptr;
    }
    if (!reference) FailReference(data, typeid(T));
}

template <class Enum>
Enum ReadEnum(const Data& data) {
    if (data.IsNumber()) return static_cast<Enum>(data.AsInt());
    const auto member = EnumFromName<Enum>(data.AsString());
    if (!member) data.Fail(TypeName<Enum>() + " has no member \"" + data.AsString() + "\"");
    return *member;
}

}  // namespace detail

template <class T>
void ReadValue(T& value, const Data& data) {
    if constexpr (detail::SelfReading<T>) {
        value.Read(data);
    } else if constexpr (detail::Record<T>) {
        Description::Of(value).Read(data);
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(data);
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(data.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(data.AsDouble());
    } else if constexpr (detail::kIs<T, Ref>) {
        detail::ReadReference(value, data);
    } else if constexpr (detail::kIs<T, std::optional>) {
        value = data.As<typename T::value_type>();
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        for (const Data& element : data.Elements()) value.push_back(element.As<typename T::value_type>());
    } else if constexpr (detail::kIs<T, std::map>) {
        value.clear();
        for (const auto& [key, member] : data.Members())
            value.emplace(key, member.As<typename T::mapped_type>());
    } else {
        const std::vector<Data> elements = data.Elements(std::tuple_size_v<T>);
        for (size_t i = 0; i < value.size(); ++i) value[i] = elements[i].As<typename T::value_type>();
    }
}

/// A null gives the type's default value.
template <class T>
T Data::As() const {
    T value{};
    if (!IsNull()) ReadValue(value, *this);
    return value;
}

/// Points the references inside a cloned value at the clones of their targets.
template <class T>
void RemapValue(T& value, const CloneMap& map) {
    if constexpr (requires { value.Remap(map); }) {
        value.Remap(map);
    } else if constexpr (detail::kIs<T, Ref>) {
        value = map(value.Get());
    } else if constexpr (detail::Record<T>) {
        Description::Of(value).Remap(map);
    } else if constexpr (detail::kIs<T, std::map>) {
        for (auto& [key, member] : value) RemapValue(member, map);
    } else if constexpr (requires {
                             requires std::is_class_v<typename T::value_type> &&
                                          !detail::kIs<T, std::optional>;
                         }) {
        for (auto& element : value) RemapValue(element, map);
    }
}

/// A short text for the inspector.
template <class T>
std::string ShowValue(const T& value) {
    if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(EnumName(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::ShowNumber(static_cast<double>(value));
    } else if constexpr (detail::kIs<T, Ref>) {
        return value ? value->Name() : "none";
    } else if constexpr (requires { std::string(value.Name()); }) {
        return std::string(value.Name());
    } else if constexpr (requires { value.size(); }) {
        return std::to_string(value.size()) + " entries";
    } else {
        return TypeName<T>();
    }
}

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType kType{
        typeid(T),
        [](void* field, const Data& data) { ReadValue(*static_cast<T*>(field), data); },
        [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
        [](void* field, const CloneMap& map) { RemapValue(*static_cast<T*>(field), map); },
        [](const void* field) { return ShowValue(*static_cast<const T*>(field)); },
    };
    return kType;
}
