#pragma once

#include <string>
#include <string_view>

namespace brisquel::server {

std::string Sha256Hex(std::string_view bytes);

// A positive version number that changes with the content. The game only asks whether two versions differ.
int ContentVersion(std::string_view content);

}  // namespace brisquel::server
