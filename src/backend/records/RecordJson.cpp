/*
 * Turns described records into JSON and reads such text back, even when part of it is damaged.
 * Writing goes from FieldsToJson through FieldToJson, which finds a field's type, to ValueToJson,
 * which comes back to FieldsToJson for nested records. ParseForeignObject reads a text as a whole;
 * SalvageForeignObject takes it member by member and relies on the indented layout that JsonToText
 * can write.
 */
#include "backend/records/RecordJson.h"

#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/content/BundleControls.h"
#include "backend/records/SrvInfo.h"
#include "backend/records/UserInfo.h"
#include "backend/tables/LevelBasicInfo.h"

namespace {

template <class T>
Json ValueToJson(T& value) {
    if constexpr (detail::Record<T>) {
        return FieldsToJson(Description::Of(value));
    } else if constexpr (detail::kIs<T, std::optional>) {
        return value ? ValueToJson(*value) : Json();
    } else if constexpr (detail::kIs<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        Json list = Json::array();
        for (auto& element : value) list.push_back(ValueToJson(element));
        return list;
    } else if constexpr (detail::kIs<T, std::map>) {
        Json object = Json::object();
        // The keys are distinct already; inserting each would search all those before it.
        for (const auto& [key, member] : value) object.get_ref<Json::object_t&>().emplace_back(key, member);
        return object;
    } else {
        // A vector<bool> ends up here as well: its elements are proxies, to which the loop's
        // `auto&` cannot bind.
        return value;
    }
}

// Tries the listed types in turn until As finds the one that the field has. A type that is not
// listed throws, so a new kind of field has to be added to the list in FieldsToJson.
template <class T, class... Others>
Json FieldToJson(const Description::FieldEntry& field) {
    if (T* value = field.As<T>()) return ValueToJson(*value);
    if constexpr (sizeof...(Others) > 0) return FieldToJson<Others...>(field);
    throw std::logic_error(std::string(field.name) + " has a type that records cannot be written with");
}

}  // namespace

Json FieldsToJson(const Description& fields) {
    using std::optional, std::string, std::vector;
    Json object = Json::object();
    for (const Description::FieldEntry& field : fields.Fields()) {
        object[string(field.name)] =
            FieldToJson<bool, int, int64_t, float, string, vector<bool>, vector<string>,
                        std::map<string, int>, vector<PurchaseInfo>, vector<DataVer>, vector<SrvEvent>,
                        GameConfiguration, optional<SeasonInfo>, vector<LevelBasic>, vector<BundleContent>>(
                field);
    }
    return object;
}

std::string FieldsToText(const Description& fields, JsonLayout layout) {
    return JsonToText(FieldsToJson(fields), layout);
}

std::string JsonToText(const Json& json, JsonLayout layout) {
    constexpr int kIndent = 2;
    // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced and does not throw,
    // so one bad string cannot stop a record from being written.
    return json.dump(layout == JsonLayout::Indented ? kIndent : -1, ' ', false,
                     Json::error_handler_t::replace);
}

Document ParseForeignObject(std::string name, std::string_view text) {
    Document document = Document::Parse(std::move(name), text);
    if (!document.Root().IsObject()) document.Root().Fail("expected an object");
    document.ignoresUnknownFields = true;
    return document;
}

namespace {

/// Where each member of the outer object begins, in an object written with an indent of two blanks.
std::vector<size_t> MemberStarts(std::string_view text) {
    // Deeper members have more blanks, and JSON escapes a line break within a string, so neither
    // matches. Text written on one line has no matches, and nothing can be salvaged from it.
    constexpr std::string_view kMemberStart = "\n  \"";
    std::vector<size_t> starts;
    for (size_t at = text.find(kMemberStart); at != std::string_view::npos;
         at = text.find(kMemberStart, at + 1))
        starts.push_back(at + 1);
    return starts;
}

/// The member alone, when it reads with at most its last two characters (a separator, a brace or damage)
/// cut off.
std::optional<Json> ReadMember(std::string_view piece) {
    constexpr int kMostCharactersCut = 2;
    // For `"b": 2` followed by a line break and the outer brace, the first try has one brace too
    // many. Cutting it off, and then the blanks before it, leaves text that reads.
    for (int cut = 0; cut <= kMostCharactersCut && !piece.empty(); ++cut) {
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())))
            piece.remove_suffix(1);
        // Read as any other text from outside, so that a member nested too deeply is refused.
        try {
            const Document member = Document::Parse("", "{" + std::string(piece) + "}");
            // Refuses a piece that holds several members, or none.
            if (member.Root().Raw().size() == 1) return member.Root().Raw();
        } catch (const DataError&) {
        }
        if (!piece.empty()) piece.remove_suffix(1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Document> SalvageForeignObject(std::string name, std::string_view text,
                                             const std::function<void(const Data&)>& read) {
    Json kept = Json::object();
    const std::vector<size_t> starts = MemberStarts(text);
    for (size_t index = 0; index < starts.size(); ++index) {
        const size_t end = index + 1 < starts.size() ? starts[index + 1] : text.size();
        auto member = ReadMember(text.substr(starts[index], end - starts[index]));
        if (!member) continue;
        Document alone(name, *member);
        alone.ignoresUnknownFields = true;
        try {
            // Each member is tried alone, so `read` must accept an object that lacks the others,
            // and must report a bad value as a DataError; other exceptions pass through.
            read(alone.Root());
            // When a name occurs twice, the later readable one wins.
            kept.update(*member);
        } catch (const DataError&) {
        }
    }
    if (kept.empty()) return std::nullopt;
    Document salvaged(std::move(name), std::move(kept));
    salvaged.ignoresUnknownFields = true;
    return salvaged;
}
