#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A heading or a paragraph of a page, in the mark-up of RichText.
struct PageBlock {
    bool isHeading = false;
    std::string text;

    bool operator==(const PageBlock&) const = default;
};

/// The headings, paragraphs and list items of an HTML page, with their links. All else is passed over.
std::vector<PageBlock> ReadPageBlocks(std::string_view html);
