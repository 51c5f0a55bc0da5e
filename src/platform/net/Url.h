#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Named values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url {

/// Percent-encodes every byte but the unreserved ones of RFC 3986.
std::string Escape(std::string_view text);
/// "a=1&b=x%20y": the values are escaped, the names are not.
std::string Query(const FormFields& fields);
/// `base` and `path` with one "/" between them; empty when there is no base.
std::string Join(std::string_view base, std::string_view path);

/// Whether it begins with "http://" or "https://".
bool IsWeb(std::string_view url);
/// Whether a web address names loopback, the one place that plain HTTP may go.
bool IsOnThisMachine(std::string_view url);

}  // namespace Url
