/*
 * Keeps the owed boxes as one comma-separated string in the preferences, which every call reads
 * afresh, so there is no copy in memory to fall out of step.
 */
#include "liveops/rewards/OwedBoxes.h"

#include <algorithm>

#include "platform/Preferences.h"

namespace {

constexpr std::string_view kKey = "owed_gift_boxes";
constexpr char kSeparator = ',';

void Store(const std::vector<std::string>& boxes) {
    if (boxes.empty()) return Preferences::DeleteKey(kKey);
    std::string text;
    for (const std::string& box : boxes) text += (text.empty() ? "" : std::string(1, kSeparator)) + box;
    Preferences::SetString(kKey, text);
}

}  // namespace

namespace OwedBoxes {

void Add(std::string_view boxType) {
    // A name with a comma would be read back as two boxes, so it is refused, as is an empty one.
    if (boxType.empty() || boxType.find(kSeparator) != std::string_view::npos) return;
    std::vector<std::string> boxes = All();
    boxes.emplace_back(boxType);
    Store(boxes);
}

void Remove(std::string_view boxType) {
    std::vector<std::string> boxes = All();
    const auto owed = std::ranges::find(boxes, boxType);
    if (owed == boxes.end()) return;
    boxes.erase(owed);
    Store(boxes);
}

std::vector<std::string> All() {
    std::vector<std::string> boxes;
    const std::string text = Preferences::GetString(kKey);
    for (size_t start = 0; start < text.size();) {
        // The last name has no comma after it, so the failed search is clamped to the text's
        // length. "box1,,box2" gives box1 and box2, since the empty piece is skipped.
        const size_t end = std::min(text.find(kSeparator, start), text.size());
        if (end > start) boxes.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return boxes;
}

bool Any() {
    return !All().empty();
}

}  // namespace OwedBoxes
