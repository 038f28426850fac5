#pragma once

#include <map>
#include <set>
#include <string>

#include "packer/support/Element.h"

namespace brisquel::packer {

using Parameters = std::map<std::string, std::string>;

// Replaces each {name}. "{{" stands for a brace, and "{0}" is left for the game to fill in.
std::string Substitute(const std::string& text, const Parameters& parameters, const std::string& place);

// Every {name} in the element and below it.
std::set<std::string> Mentions(const Element& element);

}  // namespace brisquel::packer
