/*
 * Runs the gallery scene: a routine throws pops upwards from below, column by column, and a touch
 * bursts those under the finger. A burst leaves an effect, raises the score and prints a line, as
 * the confetti does.
 */
#include "gallery/Gallery.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Template.h"

namespace brisquel {
namespace {

constexpr float kLaunchLine = -11;
constexpr float kColumns[] = {0, -3, 3};
constexpr Vec2 kThrow{0, 700};
constexpr float kSecondsBetweenThrows = 0.3f;
constexpr float kFlightSeconds = 2;

void Announce(std::string_view event) {
  fmt::print("{}\n", event);
  // Output to a pipe is buffered, so without this a reader would wait for the line.
  std::fflush(stdout);
}

}  // namespace

void Gallery::Register(ComponentRegistry& registry) {
  registry.Add<Gallery>().Call("Celebrate", &Gallery::Celebrate).Call("Quit", &Gallery::Quit);
}

std::filesystem::path Gallery::PackedContent() {
  return ProgramFolder() / "gallery-content";
}

void Gallery::Awake() {
  StartRoutine(ThrowPops());
}

void Gallery::Update() {
  // Just the first touch counts, and just in the frame it begins, so a held finger does not burst
  // pops that fly into it.
  if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
  for (const auto& collider : Physics::OverlapPoint(Input::GetTouch(0).position)) Burst(collider->GetNode());
}

Routine Gallery::ThrowPops() {
  while (true) {
    for (const float x : kColumns) {
      const auto pop = Assets::Get<Template>("scenes", "Pop").Instantiate({}, Vec2{x, kLaunchLine});
      pop->Get<Body>()->AddForce(kThrow);
      // Removes a pop nobody has tapped, since the loop throws new ones without end.
      pop->Destroy(kFlightSeconds);
      co_await Seconds(kSecondsBetweenThrows);
    }
  }
}

void Gallery::Burst(const Handle<Node>& pop) {
  Assets::Get<Template>("kit", "PopBurst").Instantiate({}, pop->Position());
  pop->Destroy();
  Child<Text>("Score")->SetText(std::to_string(++_bursts));
  Announce("burst");
}

void Gallery::Celebrate() {
  Child<ParticleEmitter>("Confetti")->Play();
  Announce("celebrate");
}

}  // namespace brisquel
