#pragma once

#include <istream>

#include "driver/Driver.h"

namespace brisquel {

// Carries out one verb a line; "#" begins a comment. Throws at the first failure, naming the line.
void RunScript(Driver& driver, std::istream& script);
// Each verb with its arguments, for --help.
std::string DescribeVerbs();

}  // namespace brisquel
