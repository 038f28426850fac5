#pragma once

#include <string>
#include <string_view>

namespace brisquel {

// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

}  // namespace brisquel
