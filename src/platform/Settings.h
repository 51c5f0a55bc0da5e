#pragma once

#include <string>
#include <string_view>

/// Addresses, keys and switches; docs/services.md lists them. Resources/settings.json names every setting and
/// gives its type and shipped value. An empty address means that nothing is sent.
namespace Settings {

/// Asking for a setting that does not exist is a programming error, and throws.
std::string Get(std::string_view key);
bool IsOn(std::string_view key);

/// These throw a DataError, with a message for the user, on an unknown key or a value of the wrong type.
void Set(std::string_view key, std::string_view value);
/// Takes "KEY=VALUE".
void Assign(std::string_view assignment);
/// Takes the values of settings.json in the config folder, when there is one.
void LoadUserFile();

}  // namespace Settings
