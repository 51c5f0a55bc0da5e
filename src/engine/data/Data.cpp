/*
 * Turns JSON text into a Document and reads it through Data views, which hold only pointers and a
 * scope. Child views inherit the document and scope of their parent. A view does not know its own
 * path: when a reader meets a wrong value, Fail searches the document for it from the root and
 * puts the place in the message.
 */
#include "engine/data/Data.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace {

/// Deeper than any real file; copying or printing a value recurses, so this keeps the stack safe.
constexpr int kMaxDepth = 100;

/// The way from `from` down to `target`. Elements of a list go by their name where they have one.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    // Identity is by address, not by value, so equal values elsewhere in the file are not mistaken
    // for the target.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, member] : from.items()) {
        const auto rest = PlaceOf(target, member);
        if (!rest) continue;
        if (from.is_object()) return fmt::format(".{}{}", key, *rest);
        const bool isNamed = member.is_object() && member.contains("name") && member["name"].is_string();
        // In {"items": [{"name": "A", "x": "?"}]} the way to x is ".items[A].x"; without the name
        // it would be ".items[0].x".
        return fmt::format("[{}]{}", isNamed ? member["name"].get<std::string>() : key, *rest);
    }
    return std::nullopt;
}

/// Whether lists and objects lie more than kMaxDepth deep. One pass over the text, which need not be JSON:
/// wherever it is, the parser stops no deeper than this counts.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText) {
            // The character after a backslash is skipped, so that an escaped quote does not end
            // the text. Brackets inside texts do not count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                isInText = false;
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            // A hundred levels pass; the bracket that opens the 101st ends the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool Data::IsNull() const {
    return value_->is_null();
}

bool Data::IsBool() const {
    return value_->is_boolean();
}

bool Data::IsNumber() const {
    return value_->is_number();
}

bool Data::IsString() const {
    return value_->is_string();
}

bool Data::IsArray() const {
    return value_->is_array();
}

bool Data::IsObject() const {
    return value_->is_object();
}

bool Data::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return value_->get<bool>();
}

int64_t Data::AsInteger(int64_t min, int64_t max) const {
    // Just under the int64_t limit of about 9.22e18. Converting a larger floating-point number
    // would be undefined, so this test must come before the get calls. It also means that whole
    // numbers beyond 9e18 are refused even with the default range.
    constexpr double kLargest = 9e18;
    const double number = AsDouble();
    // Tests the value, not the way it is written: 3.0 passes as 3, while 3.5 fails.
    if (number != std::floor(number)) Fail("expected a whole number");
    if (std::abs(number) > kLargest || value_->get<int64_t>() < min || value_->get<int64_t>() > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return value_->get<int64_t>();
}

double Data::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return value_->get<double>();
}

const std::string& Data::AsString() const {
    if (!IsString()) Fail("expected a text");
    return value_->get_ref<const std::string&>();
}

std::vector<Data> Data::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Data> elements;
    elements.reserve(value_->size());
    for (const Json& element : *value_) elements.emplace_back(*document_, element, scope_);
    return elements;
}

std::vector<Data> Data::Elements(size_t count) const {
    if (!IsArray() || value_->size() != count) Fail(fmt::format("expected a list of {}", count));
    return Elements();
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, Data>> members;
    members.reserve(value_->size());
    for (const auto& [key, member] : value_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Data(*document_, member, scope_));
    }
    return members;
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = value_->find(key);
    // Only an absent key gives nothing. A member that is present but null comes back as a view
    // whose IsNull is true.
    if (member == value_->end()) return std::nullopt;
    return Data(*document_, *member, scope_);
}

Data Data::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Data::Fail(std::string_view problem) const {
    // The walk over the document happens only on failure, so ordinary reads pay nothing for it. A
    // value that is not part of the document is reported without a place, as is the root.
    std::string place = PlaceOf(*value_, document_->Root().Raw()).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", document_->Name(), place, place.empty() ? "" : ": ", problem));
}

// The JSON sits on the heap behind a shared pointer, so copying or moving a Document leaves the
// addresses of its values unchanged.
Document::Document(std::string name, Json root)
    : name_(std::move(name)), root_(std::make_shared<const Json>(std::move(root))) {}

Document Document::Parse(std::string name, std::string_view text) {
    // The parser's own callback could limit the depth, but it costs time in the square of a list's length.
    if (IsNestedTooDeeply(text)) throw DataError(name + ": nested too deeply");
    try {
        // The name is copied rather than moved, because the handler below still needs it.
        return {name, Json::parse(text)};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a tag such as "[json.exception.parse_error.101] ";
        // only what follows it is kept.
        throw DataError(fmt::format("{}: {}", name, message.substr(message.find("] ") + 2)));
    }
}

Document Document::Load(const std::string& path) {
    const auto text = Resources::Read(path);
    if (!text) throw DataError(path + ": there is no such resource");
    return Parse(path, *text);
}
