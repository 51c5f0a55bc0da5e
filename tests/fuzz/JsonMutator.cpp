/*
 * Parses a text, makes between 1 and 24 random changes to the tree and writes it out again. Each
 * change walks down from the root through randomly chosen members until it alters a list or
 * reaches a single value. The random numbers come from the seed alone, so the same text and seed
 * give the same result.
 */
#include "fuzz/JsonMutator.h"

#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Data.h"

namespace {

constexpr int kNumbers[] = {0,  0,   1,    -1,     -2,     -5,         2,         3,        8,
                            31, 241, 9999, 100001, 100016, 1000000000, INT32_MAX, INT32_MIN};
constexpr const char* kTexts[] = {"",           "x",
                                  "{0}{1}{",    "<b>&<",
                                  "../..",      "Gold",
                                  "box1",       "6",
                                  "0000-01-01", "9999-12-31",
                                  "2026-02-30", "2026-03-02 06:59:59",
                                  "2026-03-09", "4611686018427387903"};
constexpr size_t kMostChanges = 24;
/// Most changes are to values, since a change to a list takes many of them away.
constexpr size_t kOneListIn = 6;

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    void ChangeSome(Json& root) {
        // The inner draw sets a limit from 1 to 24 and the outer one picks below it, so the count
        // leans towards few changes.
        for (size_t count = 1 + Below(1 + Below(kMostChanges)); count > 0; --count) ChangeWithin(root, true);
    }

private:
    size_t Below(size_t limit) { return random_() % limit; }

    void ChangeWithin(Json& value, bool isRoot = false) {
        if (value.is_array() && Below(kOneListIn) == 0) return ChangeList(value.get_ref<Json::array_t&>());
        // A root that is a single value stays as it is; deeper ones are replaced.
        if (!value.is_structured()) return isRoot ? void() : ChangeValue(value);
        // Below divides by its limit, so an empty list or object must not get that far.
        if (value.empty()) return;
        const auto member = std::next(value.begin(), static_cast<long>(Below(value.size())));
        // A level file's type tags are left to the mutation of bytes.
        if (!value.is_object() || member.key() != "$type") ChangeWithin(*member);
    }

    void ChangeList(Json::array_t& list) {
        if (list.empty()) return;
        switch (Below(4)) {
            case 0: return list.clear();
            // The new size is below the old one, so this shortens: a list of 3 keeps 0, 1 or 2
            // items.
            case 1: return list.resize(Below(list.size()));
            case 2: return void(list.erase(list.begin() + static_cast<long>(Below(list.size()))));
            default: return list.push_back(Json(list[Below(list.size())]));
        }
    }

    void ChangeValue(Json& value) {
        // Booleans and numbers keep their kind, so that the change gets past a reader's type
        // check. A null ends up as a text.
        if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_number()) {
            // Small numbers reach the members of enumerations.
            value = Below(3) == 0 ? static_cast<int>(Below(22)) : kNumbers[Below(std::size(kNumbers))];
        } else if (const auto inner = NestedJson(value)) {
            value = *inner;
        } else {
            value = kTexts[Below(std::size(kTexts))];
        }
    }

    /// A reply carries its data as JSON in a text.
    std::optional<std::string> NestedJson(const Json& value) {
        const auto* text = value.get_ptr<const std::string*>();
        // The inner text gets a seed drawn from this generator, which keeps the whole mutation
        // repeatable. If it does not parse, ChangeValue puts one of kTexts in its place.
        return text && text->starts_with("{\"") ? MutateJson(*text, random_()) : std::nullopt;
    }

    std::mt19937_64 random_;
};

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, uint64_t seed) {
    try {
        Json root = Document::Parse("", text).Root().Raw();
        Mutator(seed).ChangeSome(root);
        return root.dump();
    } catch (const DataError&) {
        return std::nullopt;
    }
}
