/*
 * Lights and darkens the pods by recolouring, showing and hiding nodes, where a pod's number is
 * its child index in each named group. The animated way starts the circuit at once and leaves both
 * lights to a routine, whose handle is kept so that darkening can stop it. The immediate way
 * starts no routine.
 */
#include "team/screen/TeamPods.h"

#include <string>

#include <fmt/format.h>

#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

constexpr char kCircuits[] = "Circuits";
constexpr char kFirstLights[] = "FirstLights";
constexpr char kSecondLights[] = "SecondLights";
constexpr char kEmptyMarks[] = "EmptyMarks";
constexpr float kFirstLightDelay = 0.34f;
constexpr float kSecondLightDelay = 0.15f;

Color PodColor(std::string_view powerCode) {
  const std::string element = GeneralInfo::GetPowerElement(powerCode);
  if (element == "E1") return Color::FromBytes(255, 235, 4);
  if (element == "E2") return Color::FromBytes(0, 211, 255);
  if (element == "E3") return Color::FromBytes(255, 0, 120);
  return kWhite;
}

}  // namespace

void TeamPods::ActivePowerPod(std::string_view powerCode, int pod) {
  const Color color = PodColor(powerCode);
  // Pods count from 0 but the clips from 1, so pod 0 plays Circuit1Anim.
  Light(kCircuits, pod, color)->Get<Animator>()->Play(fmt::format("Circuit{}Anim", pod + 1));
  Piece(kEmptyMarks, pod)->Hide();
  _colorsRoutine = StartRoutine(ActivateLights(pod, color));
}

// The second light comes on 0.34 + 0.15 = 0.49 seconds after the circuit starts.
Routine TeamPods::ActivateLights(int pod, Color color) const {
  co_await Seconds(kFirstLightDelay);
  Light(kFirstLights, pod, color);
  co_await Seconds(kSecondLightDelay);
  Light(kSecondLights, pod, color);
}

void TeamPods::ActivatePodImmediate(std::string_view powerCode, int pod) const {
  for (const char* group : {kCircuits, kFirstLights, kSecondLights}) {
    Light(group, pod, PodColor(powerCode))->Get<Animator>()->Restart(1);
  }
}

void TeamPods::DeActivatePowerPod(int pod) {
  // Stopped before the lights are hidden, or a routine still waiting would show them again on the
  // emptied pod.
  _colorsRoutine.Stop();
  Piece(kCircuits, pod)->Get<Animator>()->Play(fmt::format("Circuit{}ReverseAnim", pod + 1));
  Piece(kFirstLights, pod)->Hide();
  Piece(kSecondLights, pod)->Hide();
  Piece(kEmptyMarks, pod)->Show();
}

Handle<Node> TeamPods::Light(std::string_view group, int pod, Color color) const {
  const auto piece = Piece(group, pod);
  piece->Get<Image>()->SetColor(color);
  piece->Show();
  return piece;
}

}  // namespace brisquel
