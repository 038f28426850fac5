#pragma once

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

// Shows the kit, and throws pops that burst on a tap. It prints what happens, for the window test to read.
class Gallery : public Component {
 public:
  static void Register(ComponentRegistry& registry);
  static std::filesystem::path PackedContent();

 private:
  void Awake() override;
  void Update() override;

  Routine ThrowPops();
  void Burst(const Handle<Node>& pop);
  void Celebrate();
  void Quit() { Engine::Quit(); }

  int _bursts = 0;
};

}  // namespace brisquel
