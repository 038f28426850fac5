/*
 * Turns the easing words of clips into functions, by a linear search through a small fixed table.
 * The lambdas capture nothing, so each converts to the plain function pointer that Easing is.
 */
#include "engine/animation/Easing.h"

#include <utility>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace brisquel {
namespace {

// "step" stays at 0, so a track holds the earlier key's value until the time of the next key,
// where that key takes over by itself.
constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", [](float progress) { return progress; }},
    {"step", [](float) { return 0.0f; }},
    {"in", [](float progress) { return glm::quadraticEaseIn(progress); }},
    {"out", [](float progress) { return glm::quadraticEaseOut(progress); }},
    {"smooth", [](float progress) { return glm::sineEaseInOut(progress); }},
    {"back", [](float progress) { return glm::backEaseOut(progress); }},
    {"bounce", [](float progress) { return glm::bounceEaseOut(progress); }},
    {"elastic", [](float progress) { return glm::elasticEaseOut(progress); }},
};

}  // namespace

Easing FindEasing(std::string_view name) {
  for (const auto& [word, easing] : kEasings) {
    if (word == name) return easing;
  }
  return nullptr;
}

}  // namespace brisquel
