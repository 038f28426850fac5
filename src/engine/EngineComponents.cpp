#include "engine/EngineComponents.h"

#include "engine/audio/PlaySound.h"

namespace brisquel {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<PlaySound>().Call("Play", &PlaySound::Play);
}

}  // namespace brisquel
