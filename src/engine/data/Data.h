#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

class Document;
class SceneObject;

/// A file that is not what it should be. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of one value in a Document, which must outlive it. Every reader checks the value's type and throws
/// a DataError when it is wrong.
class Data {
public:
    Data(const Document& document, const Json& value, SceneObject* scope = nullptr)
        : document_(&document), value_(&value), scope_(scope) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    int AsInt() const { return static_cast<int>(AsInteger(INT32_MIN, INT32_MAX)); }
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;

    std::vector<Data> Elements() const;
    /// The elements of an array that must have exactly `count`.
    std::vector<Data> Elements(size_t count) const;
    std::vector<std::pair<std::string_view, Data>> Members() const;
    std::optional<Data> Find(std::string_view key) const;
    /// A member that must be there.
    Data operator[](std::string_view key) const;

    /// Reads any type that a field can have; defined in Description.h.
    template <class T>
    T As() const;

    /// Throws a DataError about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *value_; }
    const Document& Source() const { return *document_; }
    /// In a template, the object from which references and handlers are looked up.
    SceneObject* Scope() const { return scope_; }
    Data InScope(SceneObject* scope) const { return {*document_, *value_, scope}; }

private:
    const Document* document_;
    const Json* value_;
    SceneObject* scope_;
};

/// A parsed JSON file, with the name by which its errors call it.
class Document {
public:
    Document(std::string name, Json root);
    /// Throws a DataError when the text is not JSON.
    static Document Parse(std::string name, std::string_view text);
    /// A built-in resource, by its path with the ending. Throws a DataError when it is missing or not JSON.
    static Document Load(const std::string& path);

    const std::string& Name() const { return name_; }
    Data Root() const { return {*this, *root_}; }

    /// Our own files are read strictly, to catch typing errors. Set this for what comes from outside.
    bool ignoresUnknownFields = false;

private:
    std::string name_;
    std::shared_ptr<const Json> root_;
};
