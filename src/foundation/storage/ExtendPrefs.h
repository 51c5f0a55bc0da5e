#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/Preferences.h"

/// The preferences, with more types. A value of several numbers is kept under a key for each.
namespace ExtendPrefs {

using Preferences::DeleteAll, Preferences::DeleteKey, Preferences::HasKey, Preferences::Save;
using Preferences::GetFloat, Preferences::GetInt, Preferences::GetString;
using Preferences::SetFloat, Preferences::SetInt, Preferences::SetString;

void IncInt(std::string_view key);
void DecInt(std::string_view key);

void SetBool(std::string_view key, bool value);
/// Throws when the key holds a text other than "True" or "False".
bool GetBool(std::string_view key, bool defaultValue = false);

/// Kept as Base64; reading throws when the key holds anything else.
void SetStringUTF8(std::string_view key, std::string_view str);
std::string GetStringUTF8(std::string_view key, std::string_view defaultValue = "");

void SetRect(std::string_view key, Rect value);
Rect GetRect(std::string_view key, Rect defaultValue = {});
void SetVector2(std::string_view key, Vec2 value);
Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});
void SetVector3(std::string_view key, Vec3 value);
Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {});
void SetColor(std::string_view key, Color value);
Color GetColor(std::string_view key, Color defaultValue = {});

}  // namespace ExtendPrefs
