/*
 * Turns an HTML page into a flat list of headings, paragraphs and list items. ReadPageBlocks walks
 * from tag to tag: text before a tag goes into the open block, then the tag may open a block,
 * close it or add link mark-up. Tag names match in lower case only, and text outside a block is
 * dropped.
 */
#include "frontend/terms/PageBlocks.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view TagName(std::string_view tag) {
    return tag.substr(0, tag.find_first_of(" \t\r\n"));
}

bool IsHeading(std::string_view name) {
    return name.size() == 2 && name[0] == 'h' && std::isdigit(static_cast<unsigned char>(name[1]));
}

bool IsBlock(std::string_view name) {
    return IsHeading(name) || name == "p" || name == "li";
}

// Finds only a double-quoted href, and gives an empty view without one. The result points into the
// page's text.
std::string_view LinkTarget(std::string_view tag) {
    constexpr std::string_view kAttribute = "href=\"";
    const size_t start = tag.find(kAttribute);
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + kAttribute.size());
    return tag.substr(0, tag.find('"'));
}

/// Runs of white space become one blank, and none begins a block.
void AppendText(std::string& to, std::string_view text) {
    // Looks at what the block already ends in, so "one " and " two" on either side of a tag join
    // as "one two".
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            to += c;
        } else if (!to.empty() && to.back() != ' ') {
            to += ' ';
        }
    }
}

}  // namespace

std::vector<PageBlock> ReadPageBlocks(std::string_view html) {
    std::vector<PageBlock> blocks;
    bool isInBlock = false;
    while (!html.empty()) {
        const size_t open = html.find('<');
        if (isInBlock) AppendText(blocks.back().text, html.substr(0, open));
        // With no further tag, open is npos and this search fails too, which ends the loop after
        // the last text.
        const size_t close = html.find('>', open);
        if (close == std::string_view::npos) break;
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        const std::string_view name = TagName(tag);
        html.remove_prefix(close + 1);

        if (IsBlock(name)) {
            blocks.push_back({IsHeading(name), name == "li" ? "• " : ""});
            isInBlock = true;
        } else if (name.starts_with('/') && IsBlock(name.substr(1))) {
            isInBlock = false;
        } else if (isInBlock && name == "a") {
            blocks.back().text.append("<a href=").append(LinkTarget(tag)).append(">");
        } else if (isInBlock && name == "/a") {
            blocks.back().text += "</a>";
        }
    }
    // Drops paragraphs of nothing but white space. A list item stays, as its bullet is text.
    std::erase_if(blocks, [](const PageBlock& block) { return block.text.empty(); });
    return blocks;
}
