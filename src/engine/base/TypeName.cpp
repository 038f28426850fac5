/*
 * Makes the compiler's type and symbol names readable.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace brisquel {

std::string Demangle(const char* symbol) {
  // The result is allocated with malloc, so std::free must release it. It is null for a symbol
  // that cannot be demangled, which then comes back unchanged.
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                             std::free);
  return readable ? readable.get() : symbol;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = Demangle(type.name());
  // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace brisquel
