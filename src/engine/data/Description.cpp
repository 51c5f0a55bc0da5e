/*
 * Connects named JSON members to the fields and handlers that a Describe gathered. Entries hold
 * raw addresses, so Read, CopyFrom and Remap write straight into the described object, which must
 * still be alive. Each field's FieldType does the typed work.
 */
#include "engine/data/Description.h"

#include <algorithm>

#include <fmt/format.h>

const Description::FieldEntry* Description::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FieldEntry::name);
    // The pointer leads into this description's vector and is valid only as long as the
    // description is. If a name occurs twice, the first entry wins.
    return found == fields_.end() ? nullptr : &*found;
}

const Description::HandlerEntry* Description::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(handlers_, name, &HandlerEntry::name);
    return found == handlers_.end() ? nullptr : &*found;
}

namespace {

void CheckLimits(const Description::FieldEntry& field, const Data& value) {
    if (value.IsArray()) {
        // Limits apply to every number in a list, however nested: Within(0, 10) refuses [3, 12]
        // because of the 12.
        for (const Data& element : value.Elements()) CheckLimits(field, element);
    } else if (value.IsNumber() && (value.AsDouble() < static_cast<double>(field.lowest) ||
                                    value.AsDouble() > static_cast<double>(field.highest))) {
        value.Fail(fmt::format("expected a number from {} to {}", field.lowest, field.highest));
    }
}

}  // namespace

void Description::Read(const Data& data, std::string_view keyToSkip) const {
    for (const auto& [key, value] : data.Members()) {
        // A null member leaves the field as it was.
        if (value.IsNull() || key == keyToSkip) continue;
        if (const FieldEntry* field = FindField(key)) {
            if (field->lowest != INT64_MIN || field->highest != INT64_MAX) CheckLimits(*field, value);
            field->type->read(field->address, value);
        } else if (!data.Source().ignoresUnknownFields) {
            value.Fail("there is no such field");
        }
    }
}

void Description::CopyFrom(const Description& source) const {
    for (const FieldEntry& field : fields_) {
        const FieldEntry* from = source.FindField(field.name);
        // The types must match exactly, since assign receives untyped pointers.
        if (from && from->type->type == field.type->type) field.type->assign(field.address, from->address);
    }
}

void Description::Remap(const CloneMap& map) const {
    for (const FieldEntry& field : fields_) field.type->remap(field.address, map);
}
