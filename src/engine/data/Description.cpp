#include "engine/data/Description.h"

#include <algorithm>

const Description::FieldEntry* Description::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FieldEntry::name);
    return found == fields_.end() ? nullptr : &*found;
}

const Description::HandlerEntry* Description::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(handlers_, name, &HandlerEntry::name);
    return found == handlers_.end() ? nullptr : &*found;
}

void Description::Read(const Data& data, std::string_view keyToSkip) const {
    for (const auto& [key, value] : data.Members()) {
        if (value.IsNull() || key == keyToSkip) continue;
        if (const FieldEntry* field = FindField(key)) {
            field->type->read(field->address, value);
        } else if (!data.Source().ignoresUnknownFields) {
            value.Fail("there is no such field");
        }
    }
}

void Description::CopyFrom(const Description& source) const {
    for (const FieldEntry& field : fields_) {
        const FieldEntry* from = source.FindField(field.name);
        if (from && from->type->type == field.type->type) field.type->assign(field.address, from->address);
    }
}

void Description::Remap(const CloneMap& map) const {
    for (const FieldEntry& field : fields_) field.type->remap(field.address, map);
}
