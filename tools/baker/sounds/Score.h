#pragma once

#include <optional>
#include <string>
#include <vector>

namespace baker {

/// A line of music, counted in steps of equal length.
struct Score {
    struct Note {
        int step = 0;
        int steps = 1;
        std::optional<double> hz;  ///< None for a drum hit.
        double gain = 1;

        bool operator==(const Note&) const = default;
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// Reads words of one step each: a note (`C5`, `F#4`, `Bb3`), a chord (`C4+E4+G4`), a hit (`x`, softly `o`),
/// a hold (`-`) or a rest (`.`). Bar lines (`|`) are optional, but bars must be of one length.
/// Throws `std::runtime_error` on anything else.
Score ParseScore(const std::string& text);

}  // namespace baker
