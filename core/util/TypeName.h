// Readable class names for log lines: "ShapeController", not a mangled symbol.
#pragma once

#include <string>
#include <typeinfo>

namespace odlet {

// The class name without its namespaces ("odlet::Foo" gives "Foo"); template
// arguments are kept as the compiler writes them.
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace odlet
