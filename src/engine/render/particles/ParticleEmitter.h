#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/particles/Emitter.h"

namespace brisquel {

// Plays an emitter at its node, anew each time that the node is shown. The graphic's colour tints all particles.
class ParticleEmitter final : public Graphic {
 public:
  ParticleEmitter() : Graphic(false) {}

  // Starts from the beginning. Particles already in the air fly on, as they do after Stop.
  void Play();
  void Stop() { _emitting = false; }
  // Emitting, or with particles left.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // For the particles born from now on, which include the burst of an emitter made in this frame.
  void SetStartColor(Color color) { _emitter.colors = {color}; }

  void Draw(Painter& painter) override;
  void Warm(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    // Of the sprite.
    float scale;
    float rotation;
    float spin;
    Color color;
    size_t sprite;
  };

  void Configure(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Advance(float seconds);
  void Emit(float seconds);
  void Spawn(int count);
  Affine ToParticleSpace() const;

  Emitter _emitter;
  std::vector<Particle> _particles;
  // Within the cycle; below 0 during the delay.
  float _time = 0;
  // The fraction of a particle that the rate has yet to emit.
  float _owed = 0;
  bool _emitting = false;
  bool _burstDue = false;
  bool _prewarmDue = false;
  bool _played = false;
};

}  // namespace brisquel
