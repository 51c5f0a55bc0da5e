#pragma once

#include <string>
#include <string_view>

class Description;

namespace Corvalis {

/// The picture page of one level.
struct tutorialInfo {
    int stage = 0;
    /// Terms. The title is also the row's name.
    std::string title;
    std::string desc;
    /// A template in Resources/Popups/TutorialImg.
    std::string img;

    void Describe(Description& d);
};

/// The table of picture pages. While it is missing, every lookup tries to load it again.
class TutorialPopInfo {
public:
    static bool Load();
    /// The first such row, or null.
    static const tutorialInfo* GetInfo(int stage);
    static const tutorialInfo* GetInfoByName(std::string_view title);
};

}  // namespace Corvalis
