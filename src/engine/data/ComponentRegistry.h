#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// The component classes that templates can name.
namespace ComponentRegistry {

bool Add(std::string_view name, ComponentFactory factory);
/// Null for a name that nothing registered.
ComponentFactory Find(std::string_view name);

}  // namespace ComponentRegistry

/// Lets templates name the class. It stands in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool is##Class##Registered = \
        ComponentRegistry::Add(#Class, &MakeComponent<Class>)
