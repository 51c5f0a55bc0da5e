#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace baker {

using Attributes = std::map<std::string, std::string>;

/// A sheet taken apart, so that each sprite can be given a document of its own size.
struct SvgSource {
    Attributes root;
    std::vector<Attributes> sprites;  ///< The <svg> children of the root.
    std::string body;                 ///< Everything inside the root, with <xi:include> expanded.
};

/// Throws on malformed XML, on an id that is used twice and on a reference to an id that does not exist.
SvgSource ReadSvgSource(const std::filesystem::path& file);

std::string StartTag(const std::string& element, const Attributes& attributes);

}  // namespace baker
