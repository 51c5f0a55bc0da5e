/*
 * Turns a line of text into timed notes. Each word other than a bar line moves the score's step
 * count on by one, and that running count is both the start of new notes and the measure by which
 * bars are checked. An unreadable word, an uneven bar or a score without notes ends the parse with
 * an exception.
 */
#include "baker/sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace baker {
namespace {

constexpr double kSoftHit = 0.45;

// A letter's index in `kOctave` is its distance from C in semitones, so A4 gives 12 * 4 + 9 = 57
// and 440 Hz, and C5 gives 60 and 440 * 2^(3/12), about 523 Hz.
double Pitch(const std::string& name) {
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kSemitonesToA4 = 57;
    const bool natural = name.size() == 2;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (!(natural || altered) || kOctave.find(name[0]) == std::string_view::npos || name.back() < '0' ||
        name.back() > '9') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    const int accidental = natural ? 0 : name[1] == '#' ? 1 : -1;
    const int semitones = 12 * (name.back() - '0') + static_cast<int>(kOctave.find(name[0])) + accidental;
    return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

void AddStep(Score& score, const std::string& word) {
    if (word == "-") {
        // The comparison adds 1 to the notes that end exactly here, so a hold lengthens a whole
        // chord but does nothing after a rest.
        for (auto& note : score.notes) note.steps += note.step + note.steps == score.steps;
    } else if (word == "x" || word == "o") {
        score.notes.push_back({.step = score.steps, .gain = word == "x" ? 1 : kSoftHit});
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) {
            score.notes.push_back({.step = score.steps, .hz = Pitch(name)});
        }
    }
    ++score.steps;
}

}  // namespace

Score ParseScore(const std::string& text) {
    Score score;
    int bars = 0;
    int stepsPerBar = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word != "|") {
            AddStep(score, word);
            continue;
        }
        if (++bars == 1) stepsPerBar = score.steps;
        if (score.steps != bars * stepsPerBar) {
            throw std::runtime_error(fmt::format("bar {} is not {} steps long", bars, stepsPerBar));
        }
    }
    if (score.notes.empty()) throw std::runtime_error("the score has no notes");
    return score;
}

}  // namespace baker
