#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Data.h"

class CloneMap;

/// What can be done with a field of one type.
struct FieldType {
    const std::type_info& type;
    void (*read)(void* field, const Data& data);
    void (*assign)(void* field, const void* from);
    void (*remap)(void* field, const CloneMap& map);
    std::string (*show)(const void* field);
};

template <class T>
const FieldType& FieldTypeOf();

/// What a handler receives: the value that its event carries, or the one written in the template.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// The fields and handlers of one component or record, gathered by its `Describe`:
///
///     void WinPopup::Describe(Description& d) {
///         Popup::Describe(d);
///         d.Field("ScoreText", ScoreText);
///         d.Handler("OnNextButtonPressed", this, &WinPopup::OnNextButtonPressed);
///     }
///     REGISTER_COMPONENT(WinPopup);
///
/// FieldTypes.h lists the types that a field can have.
class Description {
public:
    struct FieldEntry {
        std::string_view name;
        void* address;
        const FieldType* type;
        /// The numbers that a file may give it, or each of its elements; Read refuses the others.
        int64_t lowest = INT64_MIN;
        int64_t highest = INT64_MAX;

        FieldEntry& Within(int64_t min, int64_t max) {
            lowest = min;
            highest = max;
            return *this;
        }

        /// The field itself, when it is a T.
        template <class T>
        T* As() const {
            return type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
        }
        std::string Show() const { return type->show(address); }
    };

    struct HandlerEntry {
        std::string_view name;
        /// A value of the type that the handler takes.
        HandlerArgument parameter;
        std::function<void(const HandlerArgument&)> call;
    };

    template <class T>
    static Description Of(T& described) {
        Description description;
        described.Describe(description);
        return description;
    }

    /// `.Within(min, max)` after it limits the numbers that are read into it.
    template <class T>
    FieldEntry& Field(std::string_view name, T& field) {
        return fields_.emplace_back(FieldEntry{name, &field, &FieldTypeOf<T>()});
    }

    template <class Self, class Base, class Result>
    void Handler(std::string_view name, Self* self, Result (Base::*method)()) {
        handlers_.push_back({name, {}, [self, method](const HandlerArgument&) { (self->*method)(); }});
    }
    /// A handler may take one bool, int, float or string.
    template <class Self, class Base, class Result, class Parameter>
    void Handler(std::string_view name, Self* self, Result (Base::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        using Value = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
        const auto call = [self, method](const HandlerArgument& value) {
            (self->*method)(std::get<Value>(value));
        };
        handlers_.push_back({name, Value{}, call});
    }

    const std::vector<FieldEntry>& Fields() const { return fields_; }
    const std::vector<HandlerEntry>& Handlers() const { return handlers_; }
    const FieldEntry* FindField(std::string_view name) const;
    const HandlerEntry* FindHandler(std::string_view name) const;

    /// Reads the members of a JSON object into the fields of the same names; the other fields keep their
    /// values.
    void Read(const Data& data, std::string_view keyToSkip = {}) const;
    /// Takes the value of every field that `source` has under the same name and type.
    void CopyFrom(const Description& source) const;
    void Remap(const CloneMap& map) const;

private:
    std::vector<FieldEntry> fields_;
    std::vector<HandlerEntry> handlers_;
};

#include "engine/data/FieldTypes.h"
