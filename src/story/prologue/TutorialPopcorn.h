#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "story/TapHint.h"

namespace brisquel {

// A pop of the prologue. It looks like the playfield's, but scores nothing and costs no life.
class TutorialPopcorn final : public Component {
 public:
  enum class TutorialPopType { Classic, P1W1, Malus, PP1 };

  // At rest there, and ready for SetPop.
  static Handle<TutorialPopcorn> Create(TutorialPopType popType, Vec2 position);
  // Those that a sweep or a blast from that point reaches.
  static std::vector<Handle<TutorialPopcorn>> Around(Vec2 centre);

  // With the hint, it waits at the top of its flight until it is tapped. The callback runs when it ends.
  void SetPop(TutorialPopType popType, bool showTapTap, std::function<void()> callback);
  void SetInvulnerability(bool invulnerable) { _invulnerable = invulnerable; }
  void SetOrder(int order) const;

  // Ends it. One that was collected has escaped or was blasted away, and was not tapped.
  void PopHit(bool collected);
  void BlockPop();

 private:
  void Awake() override;
  void Update() override;
  void CheckBehaviour();
  void ShowTapHint();
  bool IsTapped() const;
  void PlaySounds() const;
  Routine PP1Explosion();
  Handle<Node> Spawn(const Template& effect) const;
  void End();

  Handle<Collider> _popCollider;
  Handle<Body> _popRigidbody;
  Handle<TapHint> _hint;
  Template _explosionTemplate;
  std::function<void()> _callback;
  std::string _explosionSound;
  TutorialPopType _popType = TutorialPopType::Classic;
  bool _invulnerable = false;
  bool _showTapTap = false;
  bool _stopRotation = false;
  bool _popped = false;
};

}  // namespace brisquel
