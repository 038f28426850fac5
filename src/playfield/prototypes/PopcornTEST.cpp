/*
 * Lets a test pop spin until it is pressed, then leaves the burst to its animation. Popped sets
 * the animator's flag, and the state's events call CornHitted and CornPopped.
 */
#include "playfield/prototypes/PopcornTEST.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "playfield/pops/PopMotion.h"

namespace brisquel {

void PopcornTEST::Configure(const Props& props) {
  _explosionPrefab = props.Asset<Template>("explosion");
}

void PopcornTEST::Awake() {
  pop_motion::TurnAtRandom(*GetNode());
  pop_motion::MirrorAtRandom(*GetNode());
}

void PopcornTEST::Update() {
  if (_hitted) return;
  pop_motion::Spin(*GetNode());
  for (const Touch& touch : Input::Touches()) {
    // The mouse counts in any phase, a finger only as it touches down.
    const bool presses = touch.phase == TouchPhase::Began || touch.finger == Input::kMouseFinger;
    if (presses && Get<Collider>()->Contains(touch.position)) return Popped();
  }
}

void PopcornTEST::Popped() {
  // Stops Update, so a pop bursts only once.
  _hitted = true;
  Get<Animator>()->SetBool("Popped", true);
}

void PopcornTEST::CornHitted() {
  pop_motion::Stop(*Get<Body>());
  GetNode()->SetRotation(0);
  _explosionPrefab.Instantiate({}, GetNode()->WorldPosition());
}

}  // namespace brisquel
