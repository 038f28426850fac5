/*
 * Formats the message and keeps the raw call addresses at construction; Stack looks up their names
 * only when asked.
 */
#include "engine/base/Error.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "engine/base/TypeName.h"

namespace brisquel {
namespace {

constexpr int kStackDepth = 16;

std::string FunctionAt(void* address) {
  Dl_info info{};
  // An address without a known symbol is printed as it is.
  if (!dladdr(address, &info) || !info.dli_sname) return fmt::format("{}", address);
  return Demangle(info.dli_sname);
}

}  // namespace

Error::Error(Formatted, fmt::string_view format, fmt::format_args args)
    : std::runtime_error(fmt::vformat(format, args)), _stack(kStackDepth) {
  // Shrinks the 16 slots to the number that backtrace filled.
  _stack.resize(backtrace(_stack.data(), kStackDepth));
}

std::string Error::Stack() const {
  std::string lines;
  for (void* address : _stack) lines += FunctionAt(address) + '\n';
  return lines;
}

}  // namespace brisquel
