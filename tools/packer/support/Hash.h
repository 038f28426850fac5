#pragma once

#include <string>
#include <string_view>

namespace brisquel::packer {

// SHA-256, in hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace brisquel::packer
