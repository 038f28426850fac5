#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Destroys its node when the game seconds have run out. <DestroyObjectTimer seconds="10"/>
class DestroyObjectTimer final : public Component {
 public:
  void SetTimer(float timer) { _timer = timer; }

 private:
  void Configure(const Props& props) override;
  void Update() override;

  float _timer = 10;
};

}  // namespace brisquel
