#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "playfield/pops/PopMotion.h"
#include "playfield/powers/LivePowers.h"

namespace brisquel {

// How a pop comes into play: it is placed, and pushed once.
struct Throw {
  Vec2 position{};
  Vec2 force{};
  // Without one it has its template's, times the factor.
  std::optional<float> gravityScale{};
  float gravityFactor = 1;
};

// Anything that flies over the playfield to be tapped. It is made hidden, and wakes at its first launch.
class PopcornBase : public Component {
 public:
  // Every pop that has been launched and is neither parked nor destroyed, oldest first.
  static std::vector<Handle<PopcornBase>> Launched();

  // A fuel pop also takes the look of the live abilities.
  virtual void Launch(const Throw& how);
  // Takes it out of play, as it was before its launch.
  virtual void Park();
  // Holds it where it is.
  void BlockPop() { pop_motion::Stop(*_popRigidbody); }

  // It left the field. Each kind hears of that once, and is then destroyed.
  void Escape();
  // A power's explosion reached it. A pop that has burst or escaped ignores that.
  void HitWithPower(const PowerHit& hit);
  // Vanishes in a puff, and reports nothing.
  void DestroyPop();
  // For the end of play. A pop that has burst is left to finish what it began.
  virtual void Discard();

  // Burst, escaped or removed: it takes no more hits.
  bool IsPopped() const { return _popped; }
  // Whether a tap on it would count now.
  virtual bool IsTappable() const;

 protected:
  virtual void SetReferences();
  virtual void CustomInit() {}
  // The burst, with `_popped` set.
  virtual void PopHit() {}
  virtual void Collected() {}
  virtual void PoppedWithPowers(const PowerHit&) {}
  // Each frame until it has burst: spins, and bursts when tapped.
  virtual void UpdateBehaviour();

  bool IsTapped() const;
  void Burst();
  void Rotate() const { pop_motion::Spin(*GetNode()); }
  void MirrorSprite() const { pop_motion::MirrorAtRandom(*GetNode()); }
  void TurnAtRandom() const { pop_motion::TurnAtRandom(*GetNode()); }
  Vec2 Position() const { return GetNode()->WorldPosition(); }
  // A copy at the top of the scene, where the pop is.
  Handle<Node> SpawnEffect(const Template& effect) const;
  static Template ClassicExplosion();
  // Chooses one of the six pop sounds.
  void VaryExplosionSound(std::string_view suffix);

  Handle<Collider> _popCollider;
  Handle<Body> _popRigidbody;
  Template _explosionPrefab;
  std::string _explosionSound = "NormalPopExplosion";
  bool _popped = false;

 private:
  void Awake() final;
  void Update() final;

  float _templateGravity = 0;
  bool _templateCollider = true;
};

}  // namespace brisquel
