#pragma once

#include <string>
#include <typeinfo>

namespace brisquel {

// A linker's symbol as it reads in the source.
std::string Demangle(const char* symbol);
// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace brisquel
