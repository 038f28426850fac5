/*
 * Registers the engine's component types with the registry it is given. The Engine constructor
 * calls this on the shared registry, so the types are there before the first step. A new engine
 * component needs a line here.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/PlaySound.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace brisquel {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>();
  registry.Add<Mask>();
  registry.Add<Image>();
  registry.Add<SpriteRenderer>();
  registry.Add<Text>();
  // Call ties a name to a method, and the calls chain on what Add returns, so they apply to the
  // type just added.
  registry.Add<ParticleEmitter>().Call("Play", &ParticleEmitter::Play).Call("Stop", &ParticleEmitter::Stop);
  registry.Add<PlaySound>().Call("Play", &PlaySound::Play);
  // The name differs from the method here: "Play" runs PlayFromStart.
  registry.Add<Animator>().Call("Play", &Animator::PlayFromStart);
  registry.Add<Button>();
  registry.Add<Layout>();
  registry.Add<ScrollView>();
  registry.Add<Slider>();
  registry.Add<TextField>();
  registry.Add<Body>();
  registry.Add<CircleCollider>();
  registry.Add<BoxCollider>();
}

}  // namespace brisquel
