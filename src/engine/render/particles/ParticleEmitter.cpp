/*
 * Simulates a node's particles and stamps them as sprites. Play arms the timers, then each
 * LateUpdate calls Advance, where Emit turns elapsed time into a number of births for Spawn before
 * the living particles are moved and the dead removed. Draw reads what that leaves and changes no
 * particle. Positions are kept in the space that ToParticleSpace gives at birth, so Spawn and Draw
 * must agree on what Local and World mean.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace brisquel {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

float Within(Vec2 range) {
  return range.x == range.y ? range.x : Random::Cosmetic(range.x, range.y);
}

size_t AnyIndex(size_t count) {
  // Keeps the index in range even if the draw lands on the upper end. The list must not be empty,
  // as no index would be valid.
  return std::min(static_cast<size_t>(Within({0, count})), count - 1);
}

Vec2 Birthplace(const Emitter& emitter) {
  if (emitter.shape == Emitter::Shape::Box) return emitter.area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
  if (emitter.shape == Emitter::Shape::Point) return {};
  // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius, and
  // that inner disc holds a quarter of the area.
  return Direction(Within({0, 360})) * emitter.radius * std::sqrt(Within({0, 1}));
}

template <class T>
T Sample(const std::vector<T>& keys, float progress) {
  // With 3 keys, progress 0.75 gives place 1.5, halfway between the last two. A single key is
  // returned as it is; an empty list is not allowed, since size() - 1 would wrap.
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<size_t>(place);
  return index + 1 < keys.size() ? Lerp(keys[index], keys[index + 1], place - index) : keys.back();
}

}  // namespace

void ParticleEmitter::Configure(const Props& props) {
  Graphic::Configure(props);
  _emitter = props.Asset<Emitter>("emitter");
  _emitter.Read(props);
}

void ParticleEmitter::Play() {
  // Without sprites nothing starts, and _played stays false, so `destroy` does not remove the node
  // either.
  _emitting = _burstDue = _played = !_emitter.sprites.empty();
  _prewarmDue = _emitter.prewarm;
  _time = -_emitter.delay;
  _owed = 0;
}

void ParticleEmitter::OnEnable() {
  if (_emitter.autoplay) Play();
}

void ParticleEmitter::OnDisable() {
  // Clearing _played keeps LateUpdate from taking the emptied list for a finished effect and
  // destroying the node.
  _emitting = _played = false;
  _particles.clear();
}

void ParticleEmitter::LateUpdate() {
  if (std::exchange(_prewarmDue, false)) {
    // Simulates the longest life once per Play, in small steps so that births are spread out in
    // age.
    for (float time = 0; time < std::max(_emitter.life.x, _emitter.life.y); time += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(Time::Delta());
  if (_emitter.destroy && _played && !IsPlaying()) DestroyNode();
}

void ParticleEmitter::Advance(float seconds) {
  if (_emitting) Emit(seconds);
  // An exponential makes this factor independent of the frame rate: two steps of 0.05 s slow as
  // much as one of 0.1 s.
  const float kept = std::exp(-_emitter.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2{0, _emitter.gravity * seconds}) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Runs after the births in Emit, so a particle with a life of 0 is gone before Draw could divide
  // by it.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  // At a rate of 30, a step of 0.05 s owes 1.5: one particle is born and 0.5 carries over.
  _owed += _emitter.rate * seconds;
  const int due = static_cast<int>(_owed);
  _owed -= due;
  Spawn(due + (std::exchange(_burstDue, false) ? _emitter.burst : 0));

  if (_time >= _emitter.duration) {
    // Keeps the overshoot, so that a loop does not drift: 1.25 in a cycle of 1 goes on from 0.25.
    _time = std::fmod(_time, _emitter.duration);
    _emitting = _burstDue = _emitter.loop;
  }
  if (_emitter.rate == 0 && !_emitter.loop) _emitting = false;
}

void ParticleEmitter::Spawn(int count) {
  if (count <= 0) return;
  const Affine space = ToParticleSpace();
  // Births beyond the cap are dropped, not postponed, because Emit has already taken them off
  // _owed.
  for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
    const size_t sprite = AnyIndex(_emitter.sprites.size());
    const float size = Within(_emitter.size);
    _particles.push_back({.position = space.Point(Birthplace(_emitter)),
                          .velocity = space.Vector(Direction(Within(_emitter.direction)) * Within(_emitter.speed)),
                          .age = 0,
                          .life = Within(_emitter.life),
                          .scale = (size > 0 ? size / _emitter.sprites[sprite].Size().x : 1) * Length(space.x),
                          .rotation = Within(_emitter.rotation),
                          .spin = Within(_emitter.spin),
                          .color = _emitter.colors[AnyIndex(_emitter.colors.size())],
                          .sprite = sprite});
  }
}

// Particles in world space are kept in canvas units from the screen's centre.
Affine ParticleEmitter::ToParticleSpace() const {
  if (_emitter.space == Emitter::Space::Local) return {};
  const Affine toScreen = Affine::From({}, 0, Vec2{kCanvasUnitsPerWorldUnit}) * GetNode()->ToWorld();
  return GetNode()->FindAbove<Canvas>() ? toScreen : toScreen * kCanvasToWorld;
}

void ParticleEmitter::Draw(Painter& painter) {
  Placement placement = painter.Placed();
  placement.toWorld = _emitter.space == Emitter::Space::World
                          ? kCanvasToWorld
                          : placement.toWorld * Affine::From({}, 0, Vec2{placement.canvasUnit});
  painter.Place(placement);

  for (const Particle& particle : _particles) {
    const float progress = particle.age / particle.life;
    const float heading = _emitter.align ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    const Vec2 scale{particle.scale * Sample(_emitter.sizeOverLife, progress)};
    Color color = GetColor() * particle.color * Sample(_emitter.colorOverLife, progress);
    color.a *= Sample(_emitter.alphaOverLife, progress);
    painter.Stamp(_emitter.sprites[particle.sprite],
                  Affine::From(particle.position, heading + particle.rotation, scale), color, _emitter.blend);
  }
}

void ParticleEmitter::Warm(Painter& painter) {
  const float size = std::max(_emitter.size.x, _emitter.size.y);
  const float growth = std::ranges::max(_emitter.sizeOverLife) * painter.Placed().canvasUnit;
  for (const Sprite& sprite : _emitter.sprites) painter.Warm(sprite, growth * (size > 0 ? size / sprite.Size().x : 1));
}

}  // namespace brisquel
