/*
 * Keeps one table of named settings, each a text or a switch. The shipped file fixes the names and
 * types; the user's file and Set can change only the values. Lookups go through Table's
 * operator[], which throws on an unknown name.
 */
#include "platform/Settings.h"

#include <filesystem>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/data/Data.h"
#include "platform/Folders.h"

namespace {

constexpr const char* kFileName = "settings.json";

using Value = std::variant<std::string, bool>;

Value ValueOf(const Data& data, bool isSwitch) {
    // The caller says which type is wanted: the shipped file's own type at first, and from then on
    // the type already in the table.
    return isSwitch ? Value(data.AsBool()) : Value(data.AsString());
}

struct Table {
    Table() {
        const Document shipped = Document::Load(kFileName);
        for (const auto& [key, value] : shipped.Root().Members())
            values.emplace(key, ValueOf(value, value.IsBool()));
    }

    Value& operator[](std::string_view key) {
        const auto found = values.find(key);
        if (found == values.end()) throw DataError(fmt::format("There is no setting \"{}\"", key));
        return found->second;
    }

    std::map<std::string, Value, std::less<>> values;
};
Global<Table> table;

}  // namespace

std::string Settings::Get(std::string_view key) {
    // std::get throws when the setting is a switch.
    return std::get<std::string>((*table)[key]);
}

bool Settings::IsOn(std::string_view key) {
    return std::get<bool>((*table)[key]);
}

void Settings::Set(std::string_view key, std::string_view value) {
    Value& setting = (*table)[key];
    // The type already held decides: a text setting given "true" keeps it as text.
    if (std::holds_alternative<std::string>(setting)) {
        setting = std::string(value);
    } else if (value == "true" || value == "false") {
        setting = value == "true";
    } else {
        throw DataError(fmt::format("The setting \"{}\" is either true or false", key));
    }
}

void Settings::Assign(std::string_view assignment) {
    // The first sign splits, so "key=a=b" sets key to "a=b".
    const size_t sign = assignment.find('=');
    if (sign == std::string_view::npos) throw DataError("A setting is given as KEY=VALUE");
    Set(assignment.substr(0, sign), assignment.substr(sign + 1));
}

void Settings::LoadUserFile() {
    const std::filesystem::path path = Folders::Config() / kFileName;
    const auto text = ReadFile(path);
    if (!text) return;
    const Document file = Document::Parse(path.string(), *text);
    for (const auto& [key, value] : file.Root().Members()) {
        // Checked before operator[] would throw, so that the entry in the user's file raises the
        // error.
        if (!table->values.contains(key)) value.Fail("there is no such setting");
        Value& setting = (*table)[key];
        setting = ValueOf(value, std::holds_alternative<bool>(setting));
    }
}
