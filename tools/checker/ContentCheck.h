#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

// Loads every packed template, scene, clip and emitter as the game would, without waking anything, and prints file and
// line of each unknown component, attribute, asset or call. Gives the program's exit code.
int CheckContent(const std::filesystem::path& packedFolder, void (*registerComponents)(ComponentRegistry&));

}  // namespace brisquel
