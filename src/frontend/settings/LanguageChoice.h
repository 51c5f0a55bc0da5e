#pragma once

#include <string>
#include <string_view>

/// The player's choice of language, which is kept between launches.
namespace LanguageChoice {

std::string StoredOrDevice();
/// An unknown name leaves the current language in place, and stores that.
void Choose(std::string_view language);

}  // namespace LanguageChoice
