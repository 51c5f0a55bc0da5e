#pragma once

#include <string>
#include <typeinfo>

/// A class's own name, without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
