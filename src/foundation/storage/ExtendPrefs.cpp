/*
 * Builds truth values, encoded texts, rectangles, vectors and colours out of the plain numbers and
 * strings that `Preferences` keeps. Values of several numbers go through `SetParts` and
 * `GetParts`, which walk the list that the matching `PartsOf` gives. The key endings and the words
 * for true and false are the saved format: if they change, values stored earlier are no longer
 * found or understood.
 */
#include "foundation/storage/ExtendPrefs.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "foundation/net/WebText.h"
#include "foundation/util/StringExtension.h"
#include "platform/codecs/Base64.h"

namespace {

/// The numbers of a value, each with the ending of its key.
using Parts = std::vector<std::pair<const char*, float*>>;

// The list points into the caller's object, so it must not outlive it. `SetParts` and `GetParts`
// use it on their own copy.
Parts PartsOf(Rect& rect) {
    return {{"_Rect.x", &rect.x},
            {"_Rect.y", &rect.y},
            {"_Rect.width", &rect.width},
            {"_Rect.height", &rect.height}};
}

Parts PartsOf(Vec2& vector) {
    return {{"_Vector2.x", &vector.x}, {"_Vector2.y", &vector.y}};
}

Parts PartsOf(Vec3& vector) {
    return {{"_Vector3.x", &vector.x}, {"_Vector3.y", &vector.y}, {"_Vector3.z", &vector.z}};
}

// Each number has its own key, so the order of this list does not matter.
Parts PartsOf(Color& color) {
    return {{"_Color.a", &color.a}, {"_Color.r", &color.r}, {"_Color.g", &color.g}, {"_Color.b", &color.b}};
}

// Writes one float for each part: key "pos" with the vector (3, 4) stores 3 under "pos_Vector2.x"
// and 4 under "pos_Vector2.y".
template <class T>
void SetParts(std::string_view key, T value) {
    for (const auto& [ending, part] : PartsOf(value)) Preferences::SetFloat(std::string(key) + ending, *part);
}

// `value` comes in as the default and is overwritten part by part, so a missing part keeps its
// default. With the default (3, 4) and only x stored, as 7, the result is (7, 4).
template <class T>
T GetParts(std::string_view key, T value) {
    for (const auto& [ending, part] : PartsOf(value))
        *part = Preferences::GetFloat(std::string(key) + ending, *part);
    return value;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

namespace ExtendPrefs {

// A count read from the file may already stand at its limit, and stays there.
void IncInt(std::string_view key) {
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers.
    const int value = GetInt(key);
    SetInt(key, value < std::numeric_limits<int>::max() ? value + 1 : value);
}

// The mirror of `IncInt`: a count at the lowest int stays there.
void DecInt(std::string_view key) {
    const int value = GetInt(key);
    SetInt(key, value > std::numeric_limits<int>::min() ? value - 1 : value);
}

void SetBool(std::string_view key, bool value) {
    SetString(key, BoolText(value));
}

bool GetBool(std::string_view key, bool defaultValue) {
    // The default is turned into text as well, so stored and missing values take the same path.
    // Outer spaces and capitals are forgiven: " true " reads as true.
    const std::string text = WithoutSurroundingSpace(GetString(key, BoolText(defaultValue)));
    for (const bool value : {true, false}) {
        if (StringExtension::EqualsIgnoringCase(text, BoolText(value))) return value;
    }
    // Reached by a text such as "1", which is refused rather than replaced by the default.
    throw std::invalid_argument(fmt::format("The preference {} is neither True nor False", key));
}

void SetStringUTF8(std::string_view key, std::string_view str) {
    SetString(key, Base64::Encode(str));
}

std::string GetStringUTF8(std::string_view key, std::string_view defaultValue) {
    // The default is encoded first because whatever `GetString` returns gets decoded.
    return Base64::Decode(GetString(key, Base64::Encode(defaultValue)));
}

void SetRect(std::string_view key, Rect value) {
    SetParts(key, value);
}

Rect GetRect(std::string_view key, Rect defaultValue) {
    return GetParts(key, defaultValue);
}

void SetVector2(std::string_view key, Vec2 value) {
    SetParts(key, value);
}

Vec2 GetVector2(std::string_view key, Vec2 defaultValue) {
    return GetParts(key, defaultValue);
}

void SetVector3(std::string_view key, Vec3 value) {
    SetParts(key, value);
}

Vec3 GetVector3(std::string_view key, Vec3 defaultValue) {
    return GetParts(key, defaultValue);
}

void SetColor(std::string_view key, Color value) {
    SetParts(key, value);
}

Color GetColor(std::string_view key, Color defaultValue) {
    return GetParts(key, defaultValue);
}

}  // namespace ExtendPrefs
