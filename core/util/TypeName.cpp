// Demangling of type names for messages and object names.
#include "core/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace odlet {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces of the outer name only; a template's arguments stay
    // as they are, so "odlet::Box<odlet::Shape>" reads "Box<odlet::Shape>".
    size_t end = name.find('<');
    size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

} // namespace odlet
