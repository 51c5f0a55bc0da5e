#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "platform/net/Url.h"

/// The text, or the error.
using TextHandler = std::function<void(bool isLoaded, const std::string& text)>;

inline constexpr const char* kNoAddressError = "No address is set";

/// Gets a page, or posts the form when there is one, and gives the reply without the white space around it.
Routine FetchWebText(std::string url, FormFields form, TextHandler onLoad);

std::string WithoutSurroundingSpace(std::string_view text);
