#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Description.h"

enum class JsonLayout { Compact, Indented };

/// The described fields of one of the backend's records, in their order.
Json FieldsToJson(const Description& fields);
std::string FieldsToText(const Description& fields, JsonLayout layout);
/// Bytes that are not UTF-8 are replaced, so that no text can keep a record from being saved.
std::string JsonToText(const Json& json, JsonLayout layout);

template <class Record>
std::string RecordToText(Record record, JsonLayout layout = JsonLayout::Compact) {
    return FieldsToText(Description::Of(record), layout);
}

/// Parses JSON that was stored or received: its unknown keys are skipped. Throws a DataError, which calls the
/// text `name`, unless it is an object.
Document ParseForeignObject(std::string name, std::string_view text);

template <class Record>
Record RecordFromText(std::string name, std::string_view text) {
    return ParseForeignObject(std::move(name), text).Root().As<Record>();
}

/// What can still be read of a damaged object as records are written, one member of the outer object a line:
/// each member on its own, if `read` takes it alone without a DataError. Nothing when no member is left.
std::optional<Document> SalvageForeignObject(std::string name, std::string_view text,
                                             const std::function<void(const Data&)>& read);

/// The record of the members of a damaged text that can still be read; the others keep their defaults.
template <class Record>
std::optional<Record> SalvageRecord(std::string name, std::string_view text) {
    const auto kept =
        SalvageForeignObject(std::move(name), text, [](const Data& alone) { alone.template As<Record>(); });
    return kept ? std::optional(kept->Root().template As<Record>()) : std::nullopt;
}
