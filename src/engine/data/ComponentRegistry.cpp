/*
 * Keeps one map from class names to factories, filled by REGISTER_COMPONENT during static
 * initialisation.
 */
#include "engine/data/ComponentRegistry.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string_view, ComponentFactory>& Factories() {
    // Built on first use, because registrations in other source files may run before this file's
    // own statics. The keys are views, so names must outlive the map, as literals do.
    static std::unordered_map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second) {
        throw std::logic_error("Two component classes are called " + std::string(name));
    }
    return true;
}

ComponentFactory ComponentRegistry::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
