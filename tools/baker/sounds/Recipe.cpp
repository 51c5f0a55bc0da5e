/*
 * Reads a folder of JSON files into recipes by clip name, strictly. Fields are taken out of a copy
 * of their object as they are read, and whatever remains is an error, so a new field must be taken
 * before the leftovers are checked. A layer may name a shared voice, whose fields are merged in
 * before any are read. Errors are thrown from deep inside and gain the file and clip name on the
 * way out.
 */
#include "baker/sounds/Recipe.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace baker {
namespace {

using nlohmann::json;

constexpr const char* kVoicesFile = "voices.json";

const std::map<std::string, Voice::Wave> kWaves{{"sine", Voice::Wave::Sine},
                                                {"triangle", Voice::Wave::Triangle},
                                                {"saw", Voice::Wave::Saw},
                                                {"noise", Voice::Wave::Noise}};
const std::map<std::string, Filter::Pass> kPasses{
    {"lowpass", Filter::Pass::Low}, {"bandpass", Filter::Pass::Band}, {"highpass", Filter::Pass::High}};

/// Runs `read`, and says where it was in any error.
template <class Read>
auto Within(const std::string& place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

/// Removes a field from its object, so that what is left over in the end is known to be misspelled.
template <class T>
T Take(json& object, const std::string& key, T fallback) {
    // A value of the wrong type throws here, and the error then starts with the key.
    T value = Within(key, [&] { return object.value(key, std::move(fallback)); });
    object.erase(key);
    return value;
}

void RejectLeftovers(const json& object) {
    if (!object.empty()) throw std::runtime_error(fmt::format("unknown field \"{}\"", object.begin().key()));
}

double Positive(double value, const std::string& key) {
    if (value <= 0) throw std::runtime_error(fmt::format("\"{}\" must be above 0", key));
    return value;
}

// The fallback is checked as well, so it must itself be above 0.
double TakePositive(json& object, const std::string& key, double fallback) {
    return Positive(Take(object, key, fallback), key);
}

Sweep TakeSweep(json& object, const std::string& key, const Sweep& fallback) {
    // Iterating over a lone JSON number visits that number once, so 440 and [440] both give a
    // sweep of one entry, and [440, 220] one of two.
    const json value = Take<json>(object, key, fallback);
    Sweep sweep;
    for (const auto& hz : value) sweep.push_back(Positive(hz.get<double>(), key));
    if (sweep.empty()) throw std::runtime_error(fmt::format("\"{}\" is empty", key));
    return sweep;
}

Voice::Partial ReadPartial(const json& numbers) {
    // The first two numbers are required, as at() throws without them; a missing third counts as
    // 0.
    return {Positive(numbers.at(0), "ratio"), numbers.at(1),
            numbers.size() > 2 ? numbers[2].get<double>() : 0};
}

Voice::Wobble TakeWobble(json& object, const std::string& key) {
    const auto [hz, depth] = Take(object, key, std::pair(0.0, 0.0));
    return {hz, depth};
}

Voice TakeVoice(json& fields) {
    Voice voice;
    const auto wave = Take<std::string>(fields, "wave", "sine");
    if (!kWaves.contains(wave)) throw std::runtime_error(fmt::format("unknown wave \"{}\"", wave));
    voice.wave = kWaves.at(wave);
    // A given list replaces the voice's default partials instead of adding to them; without the
    // field the defaults stay.
    if (fields.contains("partials")) voice.partials.clear();
    for (const auto& partial : Take(fields, "partials", json()))
        voice.partials.push_back(ReadPartial(partial));
    if (fields.contains("fm")) voice.fm = ReadPartial(Take(fields, "fm", json()));
    voice.attack = TakePositive(fields, "attack", voice.attack);
    voice.decay = Take(fields, "decay", voice.decay);
    voice.release = TakePositive(fields, "release", voice.release);
    voice.vibrato = TakeWobble(fields, "vibrato");
    voice.tremolo = TakeWobble(fields, "tremolo");
    for (const auto& [key, pass] : kPasses) {
        // Only one filter is taken. A second one stays in the fields and is later rejected as
        // unknown, and so is a resonance without a filter.
        if (voice.filter || !fields.contains(key)) continue;
        voice.filter = {pass, TakeSweep(fields, key, {}), TakePositive(fields, "resonance", 0.7)};
    }
    return voice;
}

/// The notes are one text, or a list of lines.
Score TakeScore(json& fields) {
    std::string text;
    // A single text is visited once, like a list of one line. The added space keeps the last note
    // of a line apart from the first of the next. Without the field, the score is "x".
    for (const auto& line : Take<json>(fields, "notes", "x")) text += line.get<std::string>() + " ";
    return ParseScore(text);
}

Layer ReadLayer(json fields, const json& voices, double step) {
    if (const auto name = Take<std::string>(fields, "voice", ""); !name.empty()) {
        if (!voices.contains(name)) throw std::runtime_error(fmt::format("unknown voice \"{}\"", name));
        // emplace leaves existing keys alone, so the layer's own fields win: an attack of 0.01 in
        // the layer beats 0.1 in the voice. A shared voice cannot name another, since its "voice"
        // key would be left over.
        for (const auto& [key, value] : voices[name].items()) fields.emplace(key, value);
    }
    Layer layer{.voice = TakeVoice(fields), .score = TakeScore(fields)};
    layer.hz = TakeSweep(fields, "hz", layer.hz);
    layer.step = TakePositive(fields, "step", step);
    // Asked for only when present, since the fallback of 0 would not pass the check.
    if (fields.contains("at")) layer.at = TakePositive(fields, "at", 0);
    layer.gain = Take(fields, "gain", layer.gain);
    layer.pan = Take(fields, "pan", layer.pan);
    RejectLeftovers(fields);
    return layer;
}

Recipe ReadRecipe(json fields, const json& voices) {
    Recipe recipe;
    recipe.level = Take(fields, "level", recipe.level);
    recipe.reverb = Take(fields, "reverb", recipe.reverb);
    recipe.loop = Take(fields, "loop", recipe.loop);
    // The recipe's step is the default for its layers, which may each set their own.
    const double step = TakePositive(fields, "step", Layer{}.step);
    for (const auto& layer : Take(fields, "layers", json()))
        recipe.layers.push_back(ReadLayer(layer, voices, step));
    // Checked before the layers are counted, so that a misspelled "layers" is reported by its
    // name. MixDown relies on there being at least one layer when it looks for a loop's longest.
    RejectLeftovers(fields);
    if (recipe.layers.empty()) throw std::runtime_error("there are no layers");
    return recipe;
}

json ReadFile(const std::filesystem::path& file) {
    return Within(file.string(), [&] { return json::parse(std::ifstream(file)); });
}

}  // namespace

std::map<std::string, Recipe> ReadRecipes(const std::filesystem::path& folder) {
    // The shared voices are optional; without their file, only a layer that names a voice fails.
    const json voices = exists(folder / kVoicesFile) ? ReadFile(folder / kVoicesFile) : json::object();
    std::map<std::string, Recipe> recipes;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".json" || file.filename() == kVoicesFile) continue;
        const json clips = ReadFile(file);
        for (const auto& clip : clips.items()) {
            // For a step of 0 in the clip "click", the message reads: file path, click, then
            // "step" must be above 0.
            Within(fmt::format("{}: {}", file.string(), clip.key()), [&] {
                // Clip names must be unique across the folder, as they are the keys of the result.
                // Which of two files gets the blame depends on the order in which the folder is
                // listed.
                if (recipes.contains(clip.key())) throw std::runtime_error("another file has this clip too");
                recipes[clip.key()] = ReadRecipe(clip.value(), voices);
            });
        }
    }
    return recipes;
}

}  // namespace baker
